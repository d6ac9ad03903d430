# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts the calculator
#   make test  installs what is missing, builds and runs the whole suite headless
BUILD ?= build
JOBS  ?= $(shell nproc)
# WERROR=ON makes every compiler warning an error (CI builds this way).
WERROR ?= OFF
SUDO  := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := cmake make g++ pkg-config \
	qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl1-mesa-dev \
	libgtest-dev googletest libbenchmark-dev nlohmann-json3-dev libeigen3-dev libdxflib-dev \
	fonts-liberation fonts-dejavu-core poppler-utils locales \
	xfoil desktop-file-utils appstream shared-mime-info man-db file dpkg-dev \
	xvfb libx11-dev

.PHONY: deps build run test bench clean install package package-test bench-startup bench-xfoil-window avl-check format format-check

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIMMORA_BUILD_APP=ON -DTRIMMORA_BUILD_BENCH=ON -DTRIMMORA_SANITIZE=OFF -DTRIMMORA_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/app/trimmora ]; then exec $(BUILD)/app/trimmora; \
	else echo "Das Fenster ist noch nicht gebaut; der Begleiter rechnet das Beispielmodell:"; \
	  $(BUILD)/cli/trimmora-cli calc examples/zweitrapez.dam; fi

# The suite reads the texts as written (German) whatever the person's
# language; the tests of the English texts ask for English themselves.
TEST_LANGUAGE := env -u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8 LANG=C.UTF-8

test: build
	cd $(BUILD) && $(TEST_LANGUAGE) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/trimmora_bench

# The Grundriss window while XFOIL runs for five stations: how often it
# paints and its longest stall.
bench-xfoil-window: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/xfoil_responsiveness

# The lattice against AVL (../shared/avl, built with its build.sh; AVL names
# the program): flat, dihedral and V-tailed models. Not part of the suite.
AVL ?= build-avl/avl
avl-check:
	bench/avl_check.py $(BUILD) $(AVL)

# Start-up time of the window against a minimal Qt window, under Xvfb.
STARTUP_RUNS ?= 30
bench-startup: build
	bench/startup/run_startup_bench.sh $(BUILD) $(STARTUP_RUNS)

# System-wide installation: `sudo make install` puts Trimmora under
# /usr/local; `make install PREFIX=$$HOME/.local` for one user. DESTDIR
# stages the tree for a package.
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)
	@if [ -z "$(DESTDIR)" ]; then \
	  update-mime-database "$(PREFIX)/share/mime" || true; \
	  ! command -v update-desktop-database >/dev/null || update-desktop-database -q "$(PREFIX)/share/applications" || true; \
	  ! command -v gtk-update-icon-cache >/dev/null || gtk-update-icon-cache -q -t "$(PREFIX)/share/icons/hicolor" || true; \
	fi

# The Debian package trimmora_<version>_<arch>.deb in $(BUILD), and its check.
package: build
	cd $(BUILD) && cpack -G DEB
package-test: package
	tests/install/package_test.sh "$$(ls -t $(BUILD)/trimmora_*.deb | head -n 1)" .

clean:
	rm -rf $(BUILD)

# The C++ files of the tree against .clang-format (clang-format from Debian);
# `make format` rewrites them, `make format-check` fails on any difference.
# Outside a git checkout every .cpp and .h below the top but the build
# folders is taken.
CXX_FILES := { git ls-files -z '*.cpp' '*.h' 2>/dev/null || \
	find . \( -name 'build*' -o -name .git \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; }
format-check:
	$(MAKE) deps PACKAGES=clang-format
	$(CXX_FILES) | xargs -0 clang-format --dry-run --Werror
format:
	$(MAKE) deps PACKAGES=clang-format
	$(CXX_FILES) | xargs -0 clang-format -i

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc), leak checks included; any finding fails the test that met it.
ASAN_BUILD ?= build-asan
.PHONY: sanitize
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIMMORA_BUILD_APP=ON -DTRIMMORA_BUILD_BENCH=OFF -DTRIMMORA_SANITIZE=ON -DTRIMMORA_WERROR=$(WERROR)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(TEST_LANGUAGE) QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# libFuzzer drivers (clang) over the readers of outside input, each run for
# FUZZ_SECONDS; prints executions per second and total executions.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz:
	$(MAKE) deps PACKAGES="$(PACKAGES) clang libclang-rt-14-dev"
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIMMORA_FUZZ=ON -DTRIMMORA_BUILD_APP=OFF -DTRIMMORA_BUILD_BENCH=OFF -DTRIMMORA_SANITIZE=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target trimmora_fuzz
	fuzz/run_fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)
