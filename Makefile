# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD    ?= build
KA_WERROR ?= OFF
JOBS     ?= $(shell nproc)
# The sanitizer build (clang, ASan + UBSan + libFuzzer coverage): `make test-asan`, `make fuzz`.
ASAN_BUILD   ?= build-asan
FUZZ_SECONDS ?= 300

.PHONY: all setup configure build test run bench clean configure-asan build-asan test-asan fuzz fuzz-smoke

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
	@scripts/run.sh $(BUILD)

bench: build
	@scripts/bench.sh $(BUILD)

configure-asan: setup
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
	rm -rf $(BUILD) $(ASAN_BUILD)
