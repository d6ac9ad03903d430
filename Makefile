# Two commands do everything on a fresh Debian 12 machine:
#   make run   installs what is missing, builds and starts the calculator
#   make test  installs what is missing, builds and runs the whole suite headless
BUILD ?= build
JOBS  ?= $(shell nproc)
SUDO  := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := cmake make g++ pkg-config \
	qt6-base-dev qt6-qpa-plugins libgl1-mesa-dev \
	libgtest-dev googletest libbenchmark-dev nlohmann-json3-dev \
	fonts-liberation fonts-dejavu-core poppler-utils

.PHONY: deps build run test bench clean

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
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIMMORA_BUILD_APP=ON -DTRIMMORA_BUILD_BENCH=ON -DTRIMMORA_SANITIZE=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/app/trimmora ]; then exec $(BUILD)/app/trimmora; \
	else echo "Das Fenster ist noch nicht gebaut; der Begleiter rechnet das Beispielmodell:"; \
	  $(BUILD)/cli/trimmora-cli calc examples/zweitrapez.dam; fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/trimmora_bench

clean:
	rm -rf $(BUILD)
