# The two commands a new machine needs: `make run` and `make test`.
# Each installs what is missing, configures and builds through the CMake presets.

.PHONY: all deps build build-asan run test bench package clean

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

test: build build-asan
	ctest --preset default
	ctest --preset asan

bench: build
	@bash scripts/bench.sh

# The Debian package: build/default/vorlaks_<version>_<arch>.deb
package: build
	cmake --build --preset default --target package

clean:
	rm -rf build
