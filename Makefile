# The two commands a new machine needs: `make run` and `make test`.
# Each installs what is missing, configures and builds through the CMake presets.

.PHONY: all deps build build-ci build-asan run test bench package fuzz fuzz-build fuzz-smoke \
        format format-check check-no-qt check-plain clean

all: build

deps:
	@bash scripts/install-deps.sh

# The Release build that `make run`, `make bench` and `make package` use.
build: deps
	cmake --preset default
	cmake --build --preset default

# The builds of `make test`: the same, with warnings as errors, and the sanitizer build.
build-ci: deps
	cmake --preset ci
	cmake --build --preset ci

build-asan: deps
	cmake --preset ci-asan
	cmake --build --preset ci-asan

run: build
	@bash scripts/run.sh

# Quick checks first; the test summaries close the output.
test: format-check build-ci build-asan fuzz-smoke check-no-qt
	ctest --preset ci
	ctest --preset ci-asan

bench: build
	@bash scripts/bench.sh

format: deps
	@bash scripts/format.sh

format-check: deps
	@bash scripts/format.sh --check

# The build without presets or Qt, with cmake's default generator (cheap, so `make test` has it).
check-no-qt: deps
	@bash scripts/check-builds.sh no-qt

# The plain `cmake -S . -B build && cmake --build build` with the window (CI runs it).
check-plain: deps
	@bash scripts/check-builds.sh plain

# The libFuzzer targets (clang); `make fuzz` runs each for FUZZ_SECONDS, one at a time.
FUZZ_SECONDS ?= 600

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@bash scripts/fuzz-seeds.sh

fuzz: fuzz-build
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

# About a minute in all: every target for ten seconds.
fuzz-smoke: fuzz-build
	@bash scripts/fuzz.sh 10

# The Debian package: build/default/vorlaks_<version>_<arch>.deb
package: build
	cmake --build --preset default --target package

clean:
	rm -rf build
