#!/usr/bin/env python3
"""Checks the release archives that release/package.py wrote, as a game developer meets them.

    tests/package/check_package.py DIST TESTED_DLL WORK

Both archives are unpacked into the fresh folder WORK. The product archive must hold exactly
the plugin and its documents, with no Steam stand-in; its Tavrix.dll must be byte for byte
TESTED_DLL, the one the test runs loaded. The tools archive must hold the runner, the stand-in
in both generations, its Steam client face steamclient.dll and every example. README's Install
table must name every file and folder at the top of each archive. SHA256SUMS must match both
archives. Then the unpacked runner plays examples under Wine against the unpacked plugin, as the
tools' README tells a developer to, once with each generation of the stand-in (the start
failures read differently in each), and once through Valve's 2016 32-bit steam_api.dll (as
./run test fetched it; TAVRIX_SKIP_VALVE_LIBRARIES=1 skips that play and says so) with the
unpacked client face behind it, and must print each example's checked-in output. Exit status 0
when all holds, 1 otherwise.
"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# (runner switches, example, checked-in output): one road through each generation.
PLAYS = [([], "leaderboard_road", "leaderboard_road"),
         (["--sdk158"], "start_failures", "start_failures_sdk158")]
# Valve's 32-bit library, never unpacked into the tools folder: the runner is pointed at it, as
# at a developer's own copy, which the tools README names by this placeholder path.
VALVE_LIBRARY = os.path.join(ROOT, "build", "valve", "2016", "steam_api.dll")
OWN_LIBRARY = "path/to/steam_api.dll"
VALVE_PLAY = ("leaderboard_road", "leaderboard_road")
problems = []


def check(ok, message):
    if not ok:
        problems.append(message)
    return ok


def read(path):
    with open(path, "rb") as f:
        return f.read()


def unpack(archive, work):
    """Unpacks into work and answers the top folder and the file names below it."""
    with zipfile.ZipFile(archive) as z:
        names = z.namelist()
        z.extractall(work)
    tops = {name.split("/", 1)[0] for name in names}
    check(len(tops) == 1, f"{archive}: not one top folder but {sorted(tops)}")
    top = sorted(tops)[0]
    return top, sorted(name.split("/", 1)[1] for name in names if "/" in name)


def install_rows():
    """The Install table of README.md: archive name pattern -> the text of its row."""
    text = read(os.path.join(ROOT, "README.md")).decode("utf-8")
    section = text.split("\n## Install\n", 1)[1].split("\n## ", 1)[0]
    rows = {}
    for line in section.splitlines():
        cells = line.split("|")
        if len(cells) > 2 and cells[1].strip().startswith("`Tavrix-"):
            rows[cells[1].strip().strip("`")] = "|".join(cells[2:])
    return rows


def check_install_row(archive, version, files):
    """Every entry at the top of the archive's folder is named in README's row for it."""
    rows = install_rows()
    pattern = archive.replace(version, "<version>")
    if not check(pattern in rows, f"README's Install table has no row for {pattern}"):
        return
    for entry in sorted({name.split("/", 1)[0] + ("/" if "/" in name else "") for name in files}):
        check(f"`{entry}`" in rows[pattern], f"README's Install row for {pattern} lacks `{entry}`")


def play(tools, guide, plugin, switches, shown, name, output):
    """The unpacked runner plays an example as the tools README shows it (with the switches
    `shown` there) and must print its checked-in output."""
    example = f"examples/{name}.tavrix"
    tail = ["--plugin", plugin, example]
    command = " ".join(["wine", "tavrix-host.exe"] + shown + tail)
    check(command.encode() in guide, f"the tools README.md does not show the command {command}")
    run = subprocess.run(["wine", "tavrix-host.exe"] + switches + tail, cwd=tools,
                         capture_output=True)
    out = run.stdout.replace(b"\r\n", b"\n")
    expected = read(os.path.join(ROOT, "tests", "hostrunner", "expected", output + ".txt"))
    check(run.returncode == 0 and out == expected,
          f"the unpacked runner played {' '.join(switches + [example])} with exit "
          f"{run.returncode} and output:\n"
          f"{out.decode(errors='replace')}{run.stderr.decode(errors='replace')}")


def main():
    dist, tested_dll, work = sys.argv[1:4]
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        version = re.search(r"^project\(Tavrix VERSION ([0-9.]+)", f.read(), re.M).group(1)
    product_zip = f"Tavrix-{version}-win32.zip"
    tools_zip = f"Tavrix-{version}-offline-tools.zip"

    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    sums = read(os.path.join(dist, "SHA256SUMS")).decode("ascii")
    wanted = "".join(f"{hashlib.sha256(read(os.path.join(dist, name))).hexdigest()}  {name}\n"
                     for name in (product_zip, tools_zip))
    check(sums == wanted, f"SHA256SUMS does not match the archives:\n{sums}wanted:\n{wanted}")

    top, files = unpack(os.path.join(dist, product_zip), work)
    product = os.path.join(work, top)
    check(top == f"Tavrix-{version}-win32", f"{product_zip}: top folder {top}")
    check(not any(name.lower().endswith(("steam_api.dll", "steamclient.dll")) for name in files),
          f"{product_zip}: a Steam stand-in beside the product: {files}")
    check(files == sorted(["Tavrix.dll", "README.md", "LICENSE", "CHANGELOG.md"]),
          f"{product_zip}: files {files}")
    if check(os.path.isfile(os.path.join(product, "Tavrix.dll")), "no Tavrix.dll unpacked"):
        check(read(os.path.join(product, "Tavrix.dll")) == read(tested_dll),
              f"the unpacked Tavrix.dll differs from {tested_dll}, the one the tests ran")
    for doc in ("README.md", "LICENSE", "CHANGELOG.md"):
        path = os.path.join(product, doc)
        check(os.path.isfile(path) and read(path) == read(os.path.join(ROOT, doc)),
              f"{product_zip}: {doc} is not the checkout's")
    check_install_row(product_zip, version, files)
    check(f"## [{version}]".encode() in read(os.path.join(ROOT, "CHANGELOG.md")),
          f"CHANGELOG.md has no section for {version}")

    top, files = unpack(os.path.join(dist, tools_zip), work)
    tools = os.path.join(work, top)
    check(top == f"Tavrix-{version}-offline-tools", f"{tools_zip}: top folder {top}")
    examples = sorted("examples/" + name for name in os.listdir(os.path.join(ROOT, "examples"))
                      if name.endswith(".tavrix"))
    for name in ["tavrix-host.exe", "steam_api.dll", "sdk158/steam_api.dll", "steamclient.dll",
                 "README.md", "LICENSE"] + examples:
        check(name in files, f"{tools_zip}: no {name}")
    check_install_row(tools_zip, version, files)
    check(not any(name.lower().endswith("tavrix.dll") for name in files),
          f"{tools_zip}: carries a plugin of its own: {files}")

    # The Wine form of the tools README's commands, run from the tools folder.
    plugin = f"../Tavrix-{version}-win32/Tavrix.dll"
    guide = read(os.path.join(tools, "README.md"))
    played = []
    for switches, name, output in PLAYS:
        play(tools, guide, plugin, switches, switches, name, output)
        played.append(" ".join(switches + [name]))
    if os.environ.get("TAVRIX_SKIP_VALVE_LIBRARIES") == "1":
        print("SKIPPED: the unpacked runner through Valve's 2016 steam_api.dll "
              "(TAVRIX_SKIP_VALVE_LIBRARIES=1)")
    elif check(os.path.isfile(VALVE_LIBRARY),
               f"{VALVE_LIBRARY} is missing: fetch Valve's libraries (tests/valve/fetch-libraries "
               f"build/valve, as ./run test does) or set TAVRIX_SKIP_VALVE_LIBRARIES=1"):
        name, output = VALVE_PLAY
        play(tools, guide, plugin, ["--steam-library", VALVE_LIBRARY],
             ["--steam-library", OWN_LIBRARY], name, output)
        played.append(f"{name} through Valve's 2016 steam_api.dll")

    if problems:
        print("package: FAILED\n" + "\n".join("  " + p for p in problems))
        return 1
    played = ", ".join(played)
    print(f"package: {product_zip} and {tools_zip} unpacked and checked; "
          f"the unpacked runner played {played}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
