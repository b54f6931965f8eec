# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD    ?= build
KA_WERROR ?= OFF
JOBS     ?= $(shell nproc)
# The example's two builds: with the checkout (beside $(BUILD), so that ccache serves it the
# library objects $(BUILD) compiled) and against $(BUILD)'s install staged in $(STAGE).
EXAMPLE_WITH_SOURCE ?= $(BUILD)-example
EXAMPLE_WITH_PACKAGE ?= $(BUILD)/example-installed
STAGE    ?= $(BUILD)/stage
# make run PORT=N: the virtual scoreboard answers as Com N (1-24). Not taken from the environment.
PORT      = 1

# The sanitizer build (clang, ASan + UBSan + libFuzzer coverage): `make test-asan`, `make fuzz`.
ASAN_BUILD   ?= build-asan
FUZZ_SECONDS ?= 300

.PHONY: all setup configure build test run bench example package package-check clean \
        setup-asan configure-asan build-asan test-asan fuzz fuzz-smoke

all: build

setup:
	@scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DKA_WERROR=$(KA_WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD) $(PORT)

bench: build
	@scripts/bench.sh $(BUILD)

# examples/ built as its users build it, through add_subdirectory and through find_package; its
# test runs in both.
example: build
	@cmake -S examples -B $(EXAMPLE_WITH_SOURCE) -G Ninja -DORVANE_SOURCE_DIR=$(CURDIR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKA_WERROR=$(KA_WERROR) >/dev/null
	@cmake --build $(EXAMPLE_WITH_SOURCE) -j $(JOBS)
	@cd $(EXAMPLE_WITH_SOURCE) && ctest --output-on-failure
	@rm -rf $(STAGE) && cmake --install $(BUILD) --prefix $(STAGE) >/dev/null
	@cmake -S examples -B $(EXAMPLE_WITH_PACKAGE) -G Ninja -DCMAKE_PREFIX_PATH=$(abspath $(STAGE)) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(EXAMPLE_WITH_PACKAGE) -j $(JOBS)
	@cd $(EXAMPLE_WITH_PACKAGE) && ctest --output-on-failure

# The Debian packages orvane-scoreboard and liborvane-dev, in $(BUILD)/packages.
package: build
	@cd $(BUILD) && cpack | grep ' generated\.$$'

package-check: package
	@scripts/package-check.sh $(BUILD) $(BUILD)/package-check

setup-asan:
	@scripts/setup.sh packages.txt packages-sanitizers.txt

configure-asan: setup-asan
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Debug -DKA_SANITIZE=ON -DKA_BUILD_BENCH=OFF -DKA_WERROR=OFF >/dev/null

build-asan: configure-asan
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The whole suite under the sanitizers; any finding fails the test that made it.
test-asan: build-asan
	@. scripts/sanitizers.sh && cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS, one after the other; fuzz-smoke is the short run CI makes.
fuzz: build-asan
	@scripts/fuzz.sh $(ASAN_BUILD) $(FUZZ_SECONDS)

fuzz-smoke: build-asan
	@scripts/fuzz.sh $(ASAN_BUILD) 20

clean:
	rm -rf $(BUILD) $(EXAMPLE_WITH_SOURCE) $(ASAN_BUILD)
