# The two set-up commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
RUN_BUILD ?= build-run
# Development settings of `make run`: the stand-in and the client share the
# guest handshake's key and symbol table. Release builds pass their own.
DEV_HANDSHAKE_KEY := standinlocalkeydev
DEV_HANDSHAKE_SYMBOLS := 8MGno_xTPCezkZH0gjdD~KUa2Vyw4Y.f5Wst6cQF7RAmr1bBSvNiEILu-93JqOpXlh
DEV_ROOM_PICTURES := spade,heart,club,diamond,crown,star

.PHONY: setup build run test test-normal test-asan bench pictures clean

setup:
	./scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOKER_SANITIZE=ON

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The client and the stand-in of the site, built with the development settings
# (the stand-in's certificate is made when it starts and trusted by this build).
run: setup
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  -DPOKER_HANDSHAKE_KEY='$(DEV_HANDSHAKE_KEY)' -DPOKER_HANDSHAKE_SYMBOLS='$(DEV_HANDSHAKE_SYMBOLS)' \
	  -DPOKER_ROOM_PICTURES='$(DEV_ROOM_PICTURES)' -DPOKER_EXTRA_CA_FILE='$(CURDIR)/$(RUN_BUILD)/standin-ca.pem'
	cmake --build $(RUN_BUILD) -j $(JOBS) --target quarlix-poker quarlix-standin
	./scripts/run.sh $(RUN_BUILD) '$(DEV_HANDSHAKE_KEY)' '$(DEV_HANDSHAKE_SYMBOLS)'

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
