# Each target installs the packages that it lacks, then builds into build/.
.PHONY: run game test soak bench sheets web serve format lint clean

SOURCES = $(shell find src tests tools bench -name '*.cpp' -o -name '*.h')
PORT = 8000

run: game
	build/kolvane

game:
	@tools/setup.sh build
	@test -f build/build.ninja || cmake --preset default
	cmake --build build

web:
	@tools/setup.sh build web
	@test -f build/build.ninja || cmake --preset default
	cmake --build build --target assets
	@test -f build/wasm/build.ninja || cmake --preset web
	cmake --build build/wasm

serve: web
	python3 -m http.server --bind 127.0.0.1 --directory build/web $(PORT)

test:
	@tools/setup.sh build web test
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset default -DKOLVANE_TESTS=ON
	cmake --build build
	$(MAKE) --no-print-directory web
	cmake --preset sanitize
	cmake --build build/sanitize
	ctest --test-dir build/sanitize --output-on-failure --parallel 8
	ctest --test-dir build --output-on-failure --parallel 8

soak:
	@tools/setup.sh build test
	cmake --preset default -DKOLVANE_TESTS=ON
	cmake --build build --target soak
	build/soak 10000000

bench:
	@tools/setup.sh build web test
	cmake --preset default -DKOLVANE_TESTS=ON
	cmake --build build --target kolvane-bench playwright
	$(MAKE) --no-print-directory web
	bench/run.sh build/kolvane-bench
	node bench/phone.js

sheets: game
	rm -rf build/sheets
	build/kolvane-sheets build/sheets $(wildcard tests/scripts/walkthrough.txt tests/scripts/tour.txt)

format:
	@tools/setup.sh test
	clang-format -i $(SOURCES)

lint: game
	@tools/setup.sh lint
	run-clang-tidy -quiet -p build '/(src|tools)/'

clean:
	rm -rf build
