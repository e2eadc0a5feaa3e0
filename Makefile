# The two set-up commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan

.PHONY: setup build run test test-normal test-asan bench pictures clean

setup:
	./scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOKER_SANITIZE=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/quarlix-poker; \
	else \
	  xvfb-run -a -s "-screen 0 1280x720x24" ./$(BUILD)/quarlix-poker; \
	fi

test-normal: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test: test-normal test-asan

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

pictures: build
	@mkdir -p $(BUILD)/pictures
	@for p in $(BUILD)/pictures/pic_*; do \
	  if [ -f "$$p" ] && [ -x "$$p" ]; then QT_QPA_PLATFORM=offscreen "$$p" || exit 1; fi; \
	done
	@echo "pictures in $(BUILD)/pictures"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
