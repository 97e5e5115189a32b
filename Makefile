# The front door: each target installs what is missing, then calls CMake or
# a script. Build by hand with the CMake presets (see README.md).

PRESET_DIR := build/default
FUZZ_SECONDS ?= 60

.PHONY: all deps build build-windows build-web windows web run test test-asan package bench bench-windows \
	bench-web fuzz format clean

all: build

deps:
	scripts/install-deps

# What a user builds: each window alone, without its tests or benchmarks,
# in a folder of its own, installing only what that build needs.
run:
	scripts/install-deps run
	cmake --preset run
	cmake --build --preset run
	scripts/run-window build/run/window/qt/infix2postfix

# The Windows program, cross-compiled: build/windows-program/infix2postfix.exe
# and, beside it, its installer and the learners' guide.
windows:
	scripts/install-deps windows
	cmake --preset windows-program
	cmake --build --preset windows-program

# The web page, one self-contained file: build/web-page/infix2postfix.html,
# with the learners' guide beside it.
web:
	scripts/install-deps web
	cmake --preset web-page
	cmake --build --preset web-page

# What a developer builds: each window with its tests and benchmarks.
build: deps
	cmake --preset default
	cmake --build --preset default

build-windows: deps
	cmake --preset windows
	cmake --build --preset windows

build-web: deps
	cmake --preset web
	cmake --build --preset web

# The short fuzz goes first so that CTest's summary closes the output; the
# Windows program's tests run under Wine, the page's under Node and in
# Chromium, Firefox and WebKit.
test: build build-windows build-web
	scripts/run-fuzz 30
	ctest --preset windows
	ctest --preset web
	ctest --preset default

# The native tests again, built with AddressSanitizer, LeakSanitizer and UBSan.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# A .deb in build/default: apt-get install ./build/default/infix2postfix_*.deb
package: build
	cd $(PRESET_DIR) && cpack

bench: build
	$(PRESET_DIR)/bench/convert_bench --benchmark_report_aggregates_only=true
	$(PRESET_DIR)/bench/step_table_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(PRESET_DIR)/bench/step_walk_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(PRESET_DIR)/bench/practice_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(PRESET_DIR)/bench/quiz_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	xvfb-run -a -s '-screen 0 1024x768x24' $(PRESET_DIR)/bench/click_bench \
		--benchmark_repetitions=7 --benchmark_report_aggregates_only=true
	xvfb-run -a -s '-screen 0 1024x768x24' bench/startup.py \
		$(PRESET_DIR)/window/qt/infix2postfix $(PRESET_DIR)/bench/bare_window
	$(PRESET_DIR)/bench/soak

# The Windows program under Wine: a click on the longest inputs, and
# start-up against a bare Win32 window.
bench-windows: build-windows
	scripts/wine-prefix build/windows
	scripts/wine-run build/windows/bench/win32_click_bench.exe
	xvfb-run -a -s '-screen 0 1024x768x24' bench/startup.py --launcher scripts/wine-run \
		build/windows/infix2postfix.exe build/windows/bench/win32_bare_window.exe

# The page in Chromium, Firefox and WebKit: start-up against one file of
# its size showing its picture and against a bare page, its size, and a
# click on the longest inputs against a plain textbook script, in each
# engine, beside convertAction natively.
bench-web: build build-web
	node bench/web/startup.mjs build/web/infix2postfix.html
	$(PRESET_DIR)/bench/convert_action_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(PRESET_DIR)/bench/print_long_inputs > build/web/long_inputs.json
	node bench/web/bench-web.mjs build/web/infix2postfix.html build/web/long_inputs.json

fuzz: deps
	scripts/run-fuzz $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
