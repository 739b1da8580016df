# The two commands a newcomer needs: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
ARGS ?=

FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600

.PHONY: play test editor bench fuzz build build-test deps clean

deps:
	@bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIMBERRY_SANITIZE=OFF > /dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS) --target plimberry

play: build
	./$(BUILD_DIR)/plimberry $(ARGS)

editor: build
	./$(BUILD_DIR)/plimberry --editor $(ARGS)

build-test: deps
	cmake -S . -B $(TEST_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DPLIMBERRY_SANITIZE=ON -DPLIMBERRY_BENCH=OFF > /dev/null
	cmake --build $(TEST_BUILD_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_BUILD_DIR) && SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy \
		ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIMBERRY_SANITIZE=OFF > /dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)
	@for b in $(BUILD_DIR)/bench_*; do echo "== $$b"; $$b; done

# The readers under libFuzzer, each for FUZZ_SECONDS (not part of `make test` or CI; installs clang first).
fuzz:
	@bash scripts/install-deps fuzz
	CC=clang-16 CXX=clang++-16 cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLIMBERRY_FUZZ=ON \
		-DPLIMBERRY_TESTS=OFF -DPLIMBERRY_BENCH=OFF > /dev/null
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target fuzz_level_reader fuzz_csv_reader fuzz_string_table \
		fuzz_cell_code fuzz_stored_list
	bash scripts/fuzz $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR)
