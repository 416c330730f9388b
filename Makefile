# The two commands a new machine needs: `make run` and `make test`.
# Each installs what is missing, configures and builds through the CMake presets.

.PHONY: all deps build build-asan run test bench package fuzz fuzz-build fuzz-smoke clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan

run: build
	@bash scripts/run.sh

# The fuzz smoke run comes first, so that the test summary closes the output.
test: build build-asan fuzz-smoke
	ctest --preset default
	ctest --preset asan

bench: build
	@bash scripts/bench.sh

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
