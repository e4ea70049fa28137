# The two commands a newcomer needs: `make play` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: play test bench soak bootstrap release asan clean format web web-serve web-test

bootstrap:
	@bash scripts/bootstrap

release: bootstrap
	cmake --preset release >/dev/null
	cmake --build build/release -j $(JOBS)

asan: bootstrap
	cmake --preset asan >/dev/null
	cmake --build build/asan -j $(JOBS)

play: release
	./build/release/rooftop-blade $(ARGS)

test: release
	ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory asan
	ctest --preset asan -j $(JOBS)
	@if command -v clang++ >/dev/null && [ -f scripts/fuzz ]; then FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz; else echo "fuzz: clang not found, skipped"; fi
	$(MAKE) --no-print-directory web-test

# The browser build: build/web/site is the whole page, for any static web server.
web: release
	JOBS=$(JOBS) bash scripts/web-deps
	NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)
	bash scripts/web-icons build/release/rooftop-blade build/web/site

web-serve: web
	node scripts/serve-web.mjs build/web/site $(or $(PORT),8080)

web-test: web
	cd tests/web && npm ci --no-audit --no-fund --silent
	node tests/web/browser-test.mjs build/web/site

# 200 levels by the bot in one process: speed, worst frame and memory over a long session.
soak: release
	python3 bench/soak.py build/release/rooftop-blade $(or $(LEVELS),200) $(SEED)

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
