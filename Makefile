# The two set-up commands are `make run` and `make test`; both install what is
# missing and build (scripts/setup.sh) before they do their work.
# `make run` starts the window with the current rules (today's calendar);
# `make run RULES=classic` with the program's own, as it was.
.PHONY: run test check build build-types install uninstall deb ddat bench fuzz soak clean web serve-web

# `make install [PREFIX=/usr/local] [DESTDIR=/staging]`; `make uninstall`
# (with the same DESTDIR) removes exactly what the last install put there.
PREFIX ?= /usr/local

run:
	bash scripts/setup.sh
	bash scripts/run.sh --rules=$(or $(RULES),current)

# `make test` says first what it builds and runs, keeps each stage's output
# in a log of its build folder and prints a line a stage and the verdict;
# `make check` (or `make test QUICK=1`) runs the plain build's tests alone.
test:
	bash scripts/test.sh $(if $(QUICK),--quick)

check:
	bash scripts/test.sh --quick

build:
	bash scripts/setup.sh

# Every build type (none, Debug, RelWithDebInfo, Release, MinSizeRel), GCC and
# clang, each with and without the sanitizers (-DZARIMEK_SANITIZE=ON).
build-types:
	bash scripts/setup.sh
	bash scripts/build-types.sh --clang

install:
	bash scripts/setup.sh
	DESTDIR="$(DESTDIR)" bash scripts/install.sh "$(PREFIX)"

uninstall:
	DESTDIR="$(DESTDIR)" bash scripts/uninstall.sh

# The Debian package zarimek_VERSION-1_ARCH.deb in this folder, built in
# build-deb/ from a copy of the sources, and tested.
deb:
	bash scripts/setup.sh
	bash scripts/deb.sh

ddat:
	bash scripts/setup.sh
	bash scripts/ddat.sh

bench:
	bash scripts/setup.sh
	bash scripts/bench.sh

# make fuzz [SECONDS=N]: every fuzzer for N seconds (default 180).
fuzz:
	bash scripts/setup.sh
	bash scripts/fuzz.sh $(SECONDS)

# make soak [STEPS=N] [SEED=S]: random headless scripts under the sanitizers.
soak:
	bash scripts/setup.sh --asan
	bash scripts/soak.sh $(STEPS) $(SEED)

# make web: the calendar as one static page in build-web/site/ (the core as
# WebAssembly); make serve-web [PORT=N]: serves it on localhost for a try.
web:
	bash scripts/setup.sh --web

serve-web: web
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(or $(PORT),8000)

clean:
	rm -rf build build-asan build-fuzz build-types build-deb build-install build-web
