#!/usr/bin/env python3
"""Plants the mutants of tests/mutants/*.toml one at a time and says which the suites kill.

Each mutant names a file, an exact snippet of it (found exactly once) and its replacement, and
the suites that judge it: ctest label regexes, run cheapest first, the first one that fails
killing the mutant. The mutants are planted in a scratch copy of the tree (build-mutants/src,
with its own native and web builds beside it), never in the tree itself, so an interrupted run
leaves nothing mutated: the next run copies the tree over the scratch copy again first.

  scripts/mutate.py                 every mutant
  scripts/mutate.py --only REGEX    the mutants whose area/name matches
  scripts/mutate.py --list          the table, checked, nothing built
"""
import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import tomllib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLES = ROOT / "tests" / "mutants"


class TableError(Exception):
    pass


def load_mutants(tables):
    mutants = []
    names = set()
    for table in tables:
        with open(table, "rb") as f:
            data = tomllib.load(f)
        area = data.get("area") or table.stem
        for m in data.get("mutant", []):
            for key in ("name", "file", "find", "replace"):
                if key not in m:
                    raise TableError(f"{table.name}: a mutant without '{key}': {m.get('name', '?')}")
            name = f"{area}/{m['name']}"
            if name in names:
                raise TableError(f"{table.name}: two mutants named {name}")
            names.add(name)
            if m["find"] == m["replace"]:
                raise TableError(f"{name}: the replacement is the snippet itself")
            judges = m.get("judges", data.get("judges"))
            if not judges and "equivalent" not in m:
                raise TableError(f"{name}: no suite judges it")
            mutants.append({**m, "area": area, "id": name, "judges": judges or []})
    return mutants


def check_snippets(mutants, root):
    """Every snippet must be in its file exactly once, or the table is out of date."""
    problems = []
    for m in mutants:
        path = root / m["file"]
        if not path.is_file():
            problems.append(f"{m['id']}: no file {m['file']}")
            continue
        count = path.read_text(encoding="utf-8").count(m["find"])
        if count != 1:
            problems.append(f"{m['id']}: the snippet is in {m['file']} {count} times, not once")
    if problems:
        raise TableError("\n".join(problems))


def tree_files(root):
    out = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=root,
                         check=True, capture_output=True).stdout
    return [f for f in out.decode().split("\0") if f and (root / f).is_file()]


def sync(root, src):
    """Copies the tree into the scratch copy, writing only the files that differ, so that the
    scratch builds stay incremental; files gone from the tree go from the copy too."""
    files = tree_files(root)
    wanted = set(files)
    for f in files:
        a, b = root / f, src / f
        if b.is_file() and not b.is_symlink() and b.read_bytes() == a.read_bytes():
            continue
        b.parent.mkdir(parents=True, exist_ok=True)
        if b.is_symlink():
            b.unlink()
        # A new time, not the tree's: a file that changed must be newer than what was built from it.
        shutil.copyfile(a, b)
        shutil.copymode(a, b)
    for dirpath, dirnames, filenames in os.walk(src):
        rel = Path(dirpath).relative_to(src)
        dirnames[:] = [d for d in dirnames if d != "node_modules" and d != ".git"]
        for name in filenames:
            f = (rel / name).as_posix()
            if f not in wanted:
                (Path(dirpath) / name).unlink()
    # The browser tests' driver, installed in the tree by its own script.
    modules = src / "tests" / "web" / "node_modules"
    if not modules.exists():
        modules.symlink_to(root / "tests" / "web" / "node_modules")


class Runner:
    def __init__(self, work, jobs, verbose):
        self.work = work
        self.src = work / "src"
        self.native = work / "native"
        self.web = work / "web"
        self.jobs = jobs
        self.verbose = verbose
        self.log = work / "last.log"
        self.child = None

    def run(self, cmd, env=None, cwd=None):
        with open(self.log, "a") as log:
            log.write(f"\n$ {' '.join(map(str, cmd))}\n")
            log.flush()
            full_env = {**os.environ, **(env or {})}
            # In a session of its own, so that a stop ends the whole suite (browsers, servers).
            self.child = subprocess.Popen(list(map(str, cmd)), cwd=cwd, env=full_env, start_new_session=True,
                                          stdout=None if self.verbose else log, stderr=subprocess.STDOUT)
            code = self.child.wait()
            self.child = None
        return code == 0

    def stop_child(self):
        if self.child and self.child.poll() is None:
            os.killpg(self.child.pid, signal.SIGTERM)
            try:
                self.child.wait(timeout=20)
            except subprocess.TimeoutExpired:
                os.killpg(self.child.pid, signal.SIGKILL)

    # Configured at every start: the suites' lists of tests (a browser test file added since the
    # last run, say) are written by the configure step.
    def configure(self):
        ok = self.run(["cmake", "-S", self.src, "-B", self.native, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                       f"-DWEB_TEST_BUILD={self.web}"])
        ok &= self.run(["emcmake", "cmake", "-S", self.src, "-B", self.web, "-DCMAKE_BUILD_TYPE=Release"],
                       env={"NODE_PATH": os.environ.get("NODE_PATH", "/usr/share/nodejs")})
        return ok

    def build(self, native, web):
        ok = True
        if native:
            ok &= self.run(["cmake", "--build", self.native, "-j", self.jobs])
        if web and ok:
            ok &= self.run(["cmake", "--build", self.web, "-j", self.jobs],
                           env={"NODE_PATH": os.environ.get("NODE_PATH", "/usr/share/nodejs")})
        return ok

    def targets(self, labels, tests=None):
        """The native targets whose programs the suite runs: only those are built for it, so a
        mutant killed by the fast suites costs no build of the slow ones."""
        cmd = ["ctest", "-N", "--show-only=json-v1", "-L", labels] + (["-R", tests] if tests else [])
        out = subprocess.run(cmd, cwd=self.native, capture_output=True, text=True)
        if out.returncode != 0:
            return None
        names = set()
        for test in json.loads(out.stdout).get("tests", []):
            command = test.get("command") or []
            if command and Path(command[0]).is_relative_to(self.native):
                names.add(Path(command[0]).name)
        return sorted(names)

    def build_for(self, labels, tests=None):
        if "browser" in labels:
            return self.build(native=False, web=True)
        targets = self.targets(labels, tests)
        if not targets:
            return self.build(native=True, web=False)
        return self.run(["cmake", "--build", self.native, "-j", self.jobs, "--target", *targets])

    def suite(self, labels, tests=None):
        # The site is built by this runner, not by ctest's fixtures.
        cmd = ["ctest", "-L", labels, "-FA", ".*", "-j", self.jobs, "--timeout", "300", "--output-on-failure",
               "--stop-on-failure"]
        if tests:
            cmd += ["-R", tests]
        return self.run(cmd, cwd=self.native, env={"QT_QPA_PLATFORM": "offscreen"})


def needs(judges):
    web = any("browser" in j for j in judges)
    # The browser tests run under the native tree's ctest, which must be configured; a native
    # rebuild is needed only for the native suites.
    native = any("browser" not in j for j in judges)
    return native, web


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", help="regex on area/name: plant only these")
    parser.add_argument("--list", action="store_true", help="check and list the table, build nothing")
    parser.add_argument("--work", default=str(ROOT / "build-mutants"), help="the scratch directory")
    parser.add_argument("--jobs", default=os.environ.get("JOBS", "3"))
    parser.add_argument("--no-baseline", action="store_true", help="skip the run of the suites unmutated")
    parser.add_argument("--verbose", action="store_true", help="show the builds' and suites' output")
    args = parser.parse_args()

    try:
        mutants = load_mutants(sorted(TABLES.glob("*.toml")))
        check_snippets(mutants, ROOT)
    except TableError as e:
        sys.exit(f"mutant table: {e}")
    if args.only:
        mutants = [m for m in mutants if re.search(args.only, m["id"])]
    if args.list:
        for m in mutants:
            mark = f"equivalent: {m['equivalent']}" if "equivalent" in m else " ".join(m["judges"])
            print(f"{m['id']:50} {m['file']:40} {mark}")
        print(f"{len(mutants)} mutants")
        return

    work = Path(args.work).resolve()
    work.mkdir(parents=True, exist_ok=True)
    runner = Runner(work, args.jobs, args.verbose)
    # A stop (Ctrl+C, a kill) puts the planted file back before leaving.
    planted = {}

    def restore():
        for path, text in planted.items():
            path.write_bytes(text)
        planted.clear()

    def stop(signum, _frame):
        runner.stop_child()
        restore()
        sys.exit(f"stopped by signal {signum}; the scratch copy is restored")

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    runner.log.write_text("")
    (work / "results.txt").write_text("")
    subprocess.run(["bash", ROOT / "tests" / "web" / "install-deps.sh"], check=True)
    sync(ROOT, runner.src)
    if not runner.configure():
        sys.exit(f"configuring the scratch builds failed: see {runner.log}")

    live = [m for m in mutants if "equivalent" not in m]
    all_judges = sorted({j for m in live for j in m["judges"]})
    native, web = needs(all_judges)
    print(f"building the scratch copy in {work} ...", flush=True)
    if not runner.build(native, web):
        sys.exit(f"the unmutated scratch copy does not build: see {runner.log}")
    if not args.no_baseline:
        for labels in all_judges:
            print(f"baseline: {labels} ...", flush=True)
            if not runner.suite(labels):
                sys.exit(f"the unmutated suite {labels} fails, so it can judge nothing: see {runner.log}")

    results = []
    for m in mutants:
        if "equivalent" in m:
            results.append((m, "equivalent", m["equivalent"]))
            print(f"EQUIVALENT {m['id']}: {m['equivalent']}", flush=True)
            continue
        path = runner.src / m["file"]
        original = path.read_bytes()
        started = time.time()
        planted[path] = original
        try:
            path.write_bytes(original.decode("utf-8").replace(m["find"], m["replace"], 1).encode("utf-8"))
            verdict, by = "survived", ""
            for labels in m["judges"]:
                if not runner.build_for(labels, m.get("tests")):
                    verdict, by = "broken", "does not build"
                    break
                if not runner.suite(labels, m.get("tests")):
                    verdict, by = "killed", labels
                    break
        finally:
            restore()
        results.append((m, verdict, by))
        print(f"{verdict.upper():10} {m['id']} {by} ({time.time() - started:.0f} s)", flush=True)
        with open(work / "results.txt", "a") as f:
            f.write(f"{verdict}\t{m['id']}\t{by}\n")

    print()
    print(f"{'area':16} {'planted':>7} {'killed':>6} {'survived':>8} {'equivalent':>10} {'broken':>6}")
    areas = sorted({m["area"] for m, _, _ in results})
    totals = dict.fromkeys(["planted", "killed", "survived", "equivalent", "broken"], 0)
    for area in areas + [None]:
        rows = [r for r in results if area is None or r[0]["area"] == area]
        counts = {v: sum(1 for _, verdict, _ in rows if verdict == v) for v in ("killed", "survived", "equivalent", "broken")}
        counts["planted"] = len(rows)
        if area is None:
            totals = counts
        print(f"{area or 'all':16} {counts['planted']:>7} {counts['killed']:>6} {counts['survived']:>8} "
              f"{counts['equivalent']:>10} {counts['broken']:>6}")
    judged = totals["planted"] - totals["equivalent"]
    if judged:
        print(f"killed {totals['killed']} of {judged} non-equivalent mutants ({100 * totals['killed'] / judged:.1f}%)")
    for m, verdict, _ in results:
        if verdict in ("survived", "broken"):
            print(f"  {verdict}: {m['id']} ({m['file']})")
    sys.exit(1 if totals["survived"] or totals["broken"] else 0)


if __name__ == "__main__":
    main()
