# The two commands a newcomer needs: `make play` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD_DIR ?= build
TEST_BUILD_DIR ?= build-test
ARGS ?=

.PHONY: play test editor bench build build-test deps clean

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

clean:
	rm -rf $(BUILD_DIR) $(TEST_BUILD_DIR)
