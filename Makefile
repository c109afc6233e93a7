# Each target installs the packages that it lacks, then builds into build/.
.PHONY: run game test soak bench sheets web serve format lint clean

SOURCES = $(shell find src tests tools bench -name '*.cpp' -o -name '*.h')

run: game
	build/kolvane

game:
	@tools/setup.sh build
	@test -f build/build.ninja || cmake --preset default
	cmake --build build

test:
	@tools/setup.sh build web test
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset default -DKOLVANE_TESTS=ON
	cmake --build build
	cmake --preset sanitize
	cmake --build build/sanitize
	ctest --test-dir build/sanitize --output-on-failure --parallel 8
	ctest --test-dir build --output-on-failure --parallel 8

format:
	@tools/setup.sh test
	clang-format -i $(SOURCES)

lint: game
	@tools/setup.sh lint
	run-clang-tidy -quiet -p build '/(src|tools)/'

clean:
	rm -rf build
