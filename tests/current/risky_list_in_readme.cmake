# Runs `mkddat --current --risky-minutes 2` and fails unless README.md shows
# every event it lists: a table row holding its instant, its day in the
# table and the other candidate day.  Keeps the published list in step with
# the table after a regeneration.
execute_process(COMMAND ${MKDDAT} --current --risky-minutes 2 OUTPUT_VARIABLE listing
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkddat failed: ${status}")
endif()
file(READ ${README} readme)
string(REPLACE "\n" ";" lines "${listing}")
set(events 0)
set(missing 0)
foreach(line IN LISTS lines)
    # event <TAB> YYYY-MM-DD hh:mm:ss <TAB> minutes <TAB> table day <TAB> other day
    if(line MATCHES "^[a-z_0-9]+\t([0-9-]+ [0-9:]+)\t[-+.0-9]+\t([0-9-]+)\t([0-9-]+)$")
        math(EXPR events "${events} + 1")
        set(row "| ${CMAKE_MATCH_1} | ${CMAKE_MATCH_2} | ${CMAKE_MATCH_3} |")
        string(FIND "${readme}" "${row}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "README.md lacks the near-midnight row '${row}'")
            math(EXPR missing "${missing} + 1")
        endif()
    endif()
endforeach()
if(events EQUAL 0)
    message(FATAL_ERROR "mkddat listed no near-midnight event")
endif()
if(missing GREATER 0)
    message(FATAL_ERROR "${missing} of ${events} near-midnight events missing: update README.md")
endif()
message(STATUS "${events} near-midnight events, all in README.md")
