# make run   - install missing packages, build, start the game in a window
# make test  - install missing packages, build (warnings are errors), run every test
# make bench - build and run the benchmarks
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run test test-asan bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	./build/default/app/pet $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

# g++ 12's leak checker now and then crashes in its own tracer at exit in a process that loaded the GL
# driver (its threads' dynamic TLS); a test that fails so is run once more. A real fault fails twice.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS) --repeat until-pass:2

bench: build
	@set -e; for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
