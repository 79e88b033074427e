# Two commands do all the set-up on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-san
# Rebuilds reuse earlier compiles when ccache is present.
CCACHE := $(shell command -v ccache 2>/dev/null)
CONFIGURE_FLAGS := $(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: deps configure build game play test test-plain test-san bench install clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) >/dev/null

# A tree is configured once (with the packages checked first); after that its builds run
# CMake again by themselves whenever a CMakeLists.txt changes.
$(BUILD)/CMakeCache.txt:
	@bash scripts/install-deps.sh
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) >/dev/null

# Everything: the game, the tests and the benchmarks.
build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone; on a tree that is built already it says nothing.
game: $(BUILD)/CMakeCache.txt
	@bash scripts/build-quietly.sh $(BUILD) emberhunt $(JOBS)

play: game
	@bash scripts/play.sh $(BUILD)/emberhunt

# The game and its assets under PREFIX (bin/emberhunt, share/emberhunt/assets).
PREFIX ?= /usr/local
install: game
	cmake --install $(BUILD) --prefix $(PREFIX)

# From scratch: a plain build, then the same tests under the sanitizers.
test: deps
	rm -rf $(BUILD) $(SAN_BUILD)
	$(MAKE) --no-print-directory test-plain test-san

test-plain:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

test-san:
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DEH_SANITIZE=ON -DEH_BUILD_BENCH=OFF $(CONFIGURE_FLAGS) >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure --timeout 600

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
