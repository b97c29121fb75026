# The two set-up commands are `make run` and `make test`; both install what is
# missing and build (scripts/setup.sh) before they do their work.
# `make run RULES=current` starts the program with --rules=current.
.PHONY: run test build ddat bench fuzz clean

run:
	bash scripts/setup.sh
	bash scripts/run.sh $(if $(RULES),--rules=$(RULES))

test:
	bash scripts/setup.sh --asan
	bash scripts/test.sh

build:
	bash scripts/setup.sh

ddat:
	bash scripts/setup.sh
	bash scripts/ddat.sh

bench:
	bash scripts/setup.sh
	bash scripts/bench.sh

fuzz:
	bash scripts/setup.sh
	bash scripts/fuzz.sh

clean:
	rm -rf build build-asan
