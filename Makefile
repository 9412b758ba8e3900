# The two entry points of the README. Each installs what is missing, configures, builds, runs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: play test bench deps-play deps-test

play: deps-play
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/harbour-siege $(ARGS)

test: deps-test
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: deps-test
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/hs_bench

deps-play:
	bash scripts/install-deps.sh play

deps-test:
	bash scripts/install-deps.sh test
