# The two set-up commands of README.md, and a few helpers around CMake. `make` alone builds.
BUILD ?= build
JOBS ?= $(shell nproc)
.DEFAULT_GOAL := build

.PHONY: setup configure build run run-slider test check screenshots clean fuzz bench

setup:
	bash scripts/setup.sh

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/subnet/subnet

run-slider: build
	./$(BUILD)/subnetslider/subnetslider

# Then the suite again under the sanitizers, and each fuzz target for half a minute.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash scripts/test-sanitized.sh

# Only the fast tests, the headless ones: no widgets, no browser, no sanitizers.
check: build
	cd $(BUILD) && ctest -L headless --output-on-failure -j $(JOBS)

# Both fuzz targets at once, for FUZZ_TIME seconds.
FUZZ_TIME ?= 600
fuzz: setup
	bash scripts/fuzz.sh $(FUZZ_TIME)

# The benchmarks, optimised, each figure with its goal and the ratios of the pairs.
bench: setup
	bash scripts/bench.sh

# The Debian package of both programs, from an optimised build of its own, stripped:
# build-pkg/subnet-calculator_VERSION_ARCH.deb.
PKG_BUILD ?= build-pkg
.PHONY: package
package: setup
	cmake -S . -B $(PKG_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(PKG_BUILD) -j $(JOBS) --target package

# The README's pictures, drawn by the real widgets without a display.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/qt/subnet/subnet_screenshots docs
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/qt/subnetslider/subnetslider_screenshots docs
	QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/qt/subnet/subnet_screenshots docs/scale2

# The web site as a tarball for any static web server: build-web/subnet-calculator-web-VERSION.tar.gz.
.PHONY: package-web web-icons
package-web: setup
	bash scripts/package-web.sh

# The site's copy of the programs' icons, drawn again by the native build (the web build has no Qt).
web-icons: build
	bash scripts/web-icons.sh update $(BUILD)

# The static site for the browser (build-web/site), and the site served on the loopback address.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
.PHONY: web run-web
web: setup
	bash scripts/web-build.sh $(WEB_BUILD)

run-web: web
	python3 scripts/serve-web.py $(WEB_BUILD)/site $(WEB_PORT)

# The README's pictures of the web pages, taken by headless Chromium.
.PHONY: screenshots-web
screenshots-web: web
	bash tests/web/install-deps.sh
	node tests/web/subnet-screenshots.mjs $(WEB_BUILD)/site docs/web
	node tests/web/slider-screenshots.mjs $(WEB_BUILD)/site docs/web
	node tests/web/phone-screenshots.mjs $(WEB_BUILD)/site docs/web

# Random sessions through the model, the Qt widgets and the page, compared step by step:
# SESSIONS sessions of STEPS steps per program from SEED, every divergence shrunk and printed.
SESSIONS ?= 2000
STEPS ?= 15
SEED ?= 1
.PHONY: parity
parity: build web
	bash tests/web/install-deps.sh
	status=0; for program in subnet subnetslider; do \
	  node tests/parity/parity.mjs --program $$program --player $(BUILD)/tests/parity/parity_$$program \
	    --site $(WEB_BUILD)/site --sessions $(SESSIONS) --steps $(STEPS) --seed $(SEED) || status=1; \
	done; exit $$status

# Every build tree: this Makefile's, and the scripts' (build-asan, build-fuzz, build-bench,
# build-web), all named build*, with any other directory given for one of them.
clean:
	rm -rf build*/ $(BUILD) $(PKG_BUILD) $(WEB_BUILD)

# Every mutant of tests/mutants/*.toml planted alone in a scratch copy (build-mutants), each
# judged by its suites; ONLY=REGEX plants those whose area/name matches. Not part of make test.
ONLY ?=
.PHONY: mutants
mutants: setup
	python3 scripts/mutate.py --jobs $(JOBS) $(if $(ONLY),--only '$(ONLY)')

# The pictures of the README's "Languages": each program's desktop windows (docs/LANG) and its
# pages on a phone (docs/web/LANG) in every language of SHOT_LANGS.
SHOT_LANGS ?= de zh_CN
.PHONY: screenshots-lang
screenshots-lang: build web
	bash tests/web/install-deps.sh
	for lang in $(SHOT_LANGS); do \
		QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/qt/subnet/subnet_screenshots docs/$$lang $$lang && \
		QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/qt/subnetslider/subnetslider_screenshots docs/$$lang $$lang && \
		node tests/web/phone-screenshots.mjs $(WEB_BUILD)/site docs/web/$$lang $$lang || exit 1; \
	done
