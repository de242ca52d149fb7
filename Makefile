# Thin front for the CMake presets; see README.md.
.PHONY: run test format windows windows-test screenshots bench install package clean

PREFIX ?= /usr/local
# As many compiles at once as the machine has processors (CMake's presets cannot count them);
# CMAKE_BUILD_PARALLEL_LEVEL=4 make test sets another number.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)

run:
	scripts/install-deps.sh run
	cmake --preset default
	cmake --build --preset default
	build/default/app/trivell

# Both builds, then the native and the Windows tests side by side; see scripts/test.sh.
test:
	scripts/install-deps.sh test
	scripts/test.sh

# Formats every C++ file with the repository's .clang-format; make test checks it.
format:
	scripts/install-deps.sh format
	scripts/format.sh

# trivell.exe, its NSIS installer, two MSIs and a portable .zip, signed, each with a .sha256, in
# build/windows/, and their winget and Scoop manifests in build/windows/manifests/.
windows:
	scripts/install-deps.sh windows
	cmake --preset windows
	cmake --build --preset windows
	cd build/windows && cpack

# The Windows program, its tests and its installer, run under Wine.
windows-test:
	scripts/install-deps.sh test
	scripts/windows-tests.sh

# Installs the program, its desktop entry, icons and AppStream data; honours DESTDIR.
install:
	scripts/install-deps.sh run
	cmake --preset default
	cmake --build --preset default
	cmake --install build/default --prefix "$(PREFIX)"

# A Debian package in build/default/.
package:
	scripts/install-deps.sh run
	cmake --preset default
	cmake --build --preset default
	cd build/default && cpack

# Figures against bare Qt baselines; see docs/performance.md.
bench:
	scripts/install-deps.sh bench
	scripts/bench.sh

# Pictures of every window under Xvfb and openbox, into docs/screenshots/.
screenshots:
	scripts/install-deps.sh screenshots
	scripts/screenshots.sh

clean:
	rm -rf build
