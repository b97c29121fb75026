#!/usr/bin/env bash
# Installs the missing Debian packages (waiting while another install holds
# the package manager's lock; a package an interrupted install left half-way
# is reported as such), configures CMake into build/ (GCC, Release) and
# builds.  With --asan it also builds build-asan/ (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer), which `make test` runs a
# second time.  With --web it also builds the web page, build-web/ (the core
# as WebAssembly by Debian's em++, the site in build-web/site/), and
# installs the browser tests' npm packages (tests/web/node_modules, by
# `npm ci` from the committed package-lock.json, without any browser
# download: the tests drive Debian's chromium).  Quiet: one line a build
# folder unless something fails.
set -euo pipefail
cd "$(dirname "$0")/.."

asan=0 web=0
for arg in "$@"; do
    case "$arg" in
    --asan) asan=1 ;;
    --web) web=1 ;;
    *) echo "setup.sh: unknown option '$arg'" >&2; exit 2 ;;
    esac
done

mapfile -t wanted < <(grep -v '^#' scripts/packages.txt | grep -v '^$')
# Each package's state by dpkg: installed, missing (never installed, or
# removed with its configuration kept), or left half-way by an interrupted
# install (half-configured, unpacked, half-installed), which apt-get cannot
# mend by installing it again.
missing=() broken=()
for p in "${wanted[@]}"; do
    state=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    case ${state##* } in
    installed | triggers-pending | triggers-awaiting) ;;
    half-configured | unpacked | half-installed) broken+=("$p (${state##* })") ;;
    *) missing+=("$p") ;;
    esac
done
# npm, for the browser tests: part of some builds of the nodejs package
# (which then provides it), Debian's own package where nodejs is Debian's.
if ((web)) && ! command -v npm >/dev/null; then
    missing+=(npm)
fi
if ((${#broken[@]})); then
    echo "setup: an interrupted install left these packages half-way: ${broken[*]}" >&2
    echo "setup: finish it with: sudo dpkg --configure -a   (then run this again)" >&2
    exit 1
fi

# apt_get ARGS...: apt-get, waiting while another package install holds the
# package manager's lock (up to 10 minutes, saying so once) instead of
# failing at once.
apt_get() {
    local log waited=0 holder
    local lock_lines='Could not get lock|Unable to (lock|acquire)|held by process|another process using it'
    log=$(mktemp)
    while :; do
        # Its output as it comes, but for the lines about the lock.
        {
            s=0
            apt-get "$@" 2>&1 || s=$?
            echo "$s" >"$log.status"
        } | tee "$log" | { grep -vE "$lock_lines" || true; }
        local status
        status=$(<"$log.status")
        rm -f "$log.status"
        if ((status == 0)); then
            rm -f "$log"
            return 0
        fi
        if ! grep -qE 'Could not get lock|Unable to (lock|acquire)' "$log"; then
            if grep -q 'dpkg was interrupted' "$log"; then
                echo "setup: an earlier install was interrupted and left packages" \
                    "half-configured; finish it with: sudo dpkg --configure -a" >&2
            fi
            rm -f "$log"
            return "$status"
        fi
        if ((waited >= 600)); then
            echo "setup: the package manager is still locked after 10 minutes; giving up" >&2
            grep -E "$lock_lines" "$log" >&2 || true
            rm -f "$log"
            return 1
        fi
        if ((waited == 0)); then
            holder=$(grep -oE 'held by process [0-9]+( \([^)]*\))?' "$log" | head -n 1 || true)
            echo "setup: another package install holds the lock${holder:+ ($holder)};" \
                "waiting for it to end"
        fi
        sleep 3
        waited=$((waited + 3))
    done
}

if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        echo "setup: installing ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt_get update -q
        apt_get install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "setup: these Debian packages are missing; install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
fi

# The Japanese locales the messages are tested under, generated when they
# are missing (Debian: /etc/locale.gen, then locale-gen): those of
# glibc's list of supported locales.  ja_JP.SJIS is none of them (its set
# is not ASCII-compatible), so a run under that name relies on the
# programs' reading of the name.  Without root the command is printed; the
# tests still pass without them.
mapfile -t japanese < <(grep -E '^ja_JP\.(UTF-8|EUC-JP|SJIS) ' /usr/share/i18n/SUPPORTED 2>/dev/null || true)
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-')
absent=()
for line in "${japanese[@]}"; do
    name=${line%% *}
    grep -qxF "$(tr 'A-Z' 'a-z' <<<"${name}" | tr -d '-')" <<<"$have" || absent+=("$line")
done
if ((${#absent[@]})); then
    if [[ $(id -u) -eq 0 ]] && command -v locale-gen >/dev/null; then
        echo "setup: generating the locales ${absent[*]%% *}"
        for line in "${absent[@]}"; do
            if grep -qE "^# *${line//./\\.}\$" /etc/locale.gen 2>/dev/null; then
                sed -i -E "s/^# *(${line//./\\.})\$/\\1/" /etc/locale.gen
            else
                echo "$line" >>/etc/locale.gen
            fi
        done
        locale-gen >/dev/null
    else
        echo "setup: the locales ${absent[*]%% *} are not generated (the lines" \
            "${absent[*]@Q} of /etc/locale.gen, then locale-gen, as root)"
    fi
fi

jobs=$(nproc)
# configure DIR WHAT CMAKE-ARGS...: configures DIR with Ninja (once, or again
# from scratch when the wanted settings changed) and builds it, printing one
# line; on a failure, the configure or compiler output instead.
configure() {
    local dir=$1 what=$2
    shift 2
    local settings="Ninja $*"
    if [[ -f $dir/CMakeCache.txt ]] &&
        ! grep -qxF "ZARIMEK_SETUP:STRING=$settings" "$dir/CMakeCache.txt"; then
        echo "setup: $dir/ was configured otherwise; configuring it afresh"
        rm -rf "$dir"
    fi
    mkdir -p "$dir"
    local log=$dir/setup.log
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        if ! cmake -S . -B "$dir" -G Ninja "-DZARIMEK_SETUP:STRING=$settings" "$@" >"$log" 2>&1; then
            cat "$log" >&2
            echo "setup: configuring $dir/ failed" >&2
            exit 1
        fi
    fi
    echo "setup: building $dir/ ($what)"
    if ! cmake --build "$dir" -j "$jobs" -- --quiet >"$log" 2>&1; then
        grep -v '^-- ' "$log" >&2 # without CMake's own progress lines
        echo "setup: building $dir/ failed" >&2
        exit 1
    fi
}
# build/: GCC at -O3, as a release is built.  build-asan/: clang with
# AddressSanitizer and UBSan, so that both compilers keep the code clean.
configure build "GCC, Release" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc \
    -DCMAKE_CXX_COMPILER=g++
if ((asan)); then
    configure build-asan "clang, RelWithDebInfo, ASan + UBSan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZARIMEK_SANITIZE=ON
fi
if ((web)); then
    # Debian's emscripten runs its JavaScript tools with node and Debian's
    # node modules (acorn); a Node.js from elsewhere does not look in their
    # folder.  Its sysroot comes built, in its frozen cache.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    toolchain=$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake
    # The icons are drawn by build/'s zarimek-mkicon.
    configure build-web "em++, WebAssembly, MinSizeRel" -DCMAKE_BUILD_TYPE=MinSizeRel \
        "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DZARIMEK_MKICON=$PWD/build/zarimek-mkicon"
    cat build-web/site.assembled
    # npm ci again only when the lock file changed since the last install.
    stamp=tests/web/node_modules/.package-lock.json
    if [[ ! -f $stamp || tests/web/package-lock.json -nt $stamp ]]; then
        echo "setup: installing the browser tests' npm packages (tests/web)"
        if ! PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund \
            --loglevel=error >build-web/npm.log 2>&1; then
            cat build-web/npm.log >&2
            echo "setup: npm ci in tests/web failed" >&2
            exit 1
        fi
    fi
fi
