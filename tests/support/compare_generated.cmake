# Runs the generator (with MKDDAT_ARGS, if given) into OUTPUT and fails
# unless it equals EXPECTED.
separate_arguments(mkddat_args UNIX_COMMAND "${MKDDAT_ARGS}")
execute_process(COMMAND ${MKDDAT} ${mkddat_args} -o ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkddat failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
                RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "a fresh ${OUTPUT} differs from ${EXPECTED}: run `make ddat` and commit")
endif()
