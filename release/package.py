#!/usr/bin/env python3
"""Writes Tavrix's release archives and their checksums into dist/, from what ./run build laid out.

    release/package.py [--dist DIR]

  Tavrix-<version>-win32.zip          what a game ships: Tavrix.dll, README.md, LICENSE and
                                      CHANGELOG.md, under Tavrix-<version>-win32/
  Tavrix-<version>-offline-tools.zip  for rehearsing offline: tavrix-host.exe, the Steam
                                      stand-in steam_api.dll (each further generation of it in
                                      a folder of its own), its Steam client face
                                      steamclient.dll (behind Valve's own steam_api.dll, for
                                      --steam-library), the examples, a README and LICENSE,
                                      under Tavrix-<version>-offline-tools/
  SHA256SUMS                          both archives' SHA-256, as `sha256sum -c` reads them

The archives are reproducible: entries in a fixed order, each with the same time (the
commit's, or SOURCE_DATE_EPOCH when set), permissions, creator system and compression, so the
same commit built from any checkout gives the same bytes. Neither the stand-in nor its client
face ever goes into the product archive.
"""
import argparse
import hashlib
import os
import re
import subprocess
import sys
import time
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ZIP_EPOCH = 315532800  # 1980-01-01, the earliest time a zip entry can hold
# Beside the runner, where it looks for the Steam client behind Valve's library.
CLIENT_FACE = "steamclient.dll"


def version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"^project\(Tavrix VERSION ([0-9.]+)", f.read(), re.M)
    if not found:
        sys.exit("package: no version in CMakeLists.txt")
    return found.group(1)


def entry_time():
    stamp = os.environ.get("SOURCE_DATE_EPOCH")
    if not stamp:
        try:
            stamp = subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%ct"],
                                   capture_output=True, text=True, check=True).stdout.strip()
        except (OSError, subprocess.CalledProcessError):
            stamp = ""
    seconds = max(int(stamp) if stamp else ZIP_EPOCH, ZIP_EPOCH)
    return time.gmtime(seconds)[:6]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def stand_in_generations(offline):
    """The stand-in beside the runner, then each further generation's folder, by name."""
    found = [("steam_api.dll", os.path.join(offline, "steam_api.dll"))]
    for folder in sorted(os.listdir(offline)):
        dll = os.path.join(offline, folder, "steam_api.dll")
        if os.path.isfile(dll):
            found.append((folder + "/steam_api.dll", dll))
    return found


def write_zip(path, top, files, when):
    """files: (name inside top/, bytes, executable) in the order they are stored."""
    with zipfile.ZipFile(path + ".tmp", "w") as archive:
        for name, data, executable in files:
            info = zipfile.ZipInfo(top + "/" + name, date_time=when)
            info.create_system = 3  # Unix, so the permission bits below are read
            info.external_attr = (0o100755 if executable else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(path + ".tmp", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--dist", default=os.path.join(ROOT, "dist"))
    args = parser.parse_args()
    ver = version()
    when = entry_time()
    win32 = os.path.join(args.dist, "win32")
    offline = os.path.join(win32, "offline")
    for needed in (os.path.join(win32, "Tavrix.dll"), os.path.join(offline, "tavrix-host.exe"),
                   os.path.join(offline, "steam_api.dll"), os.path.join(offline, CLIENT_FACE)):
        if not os.path.isfile(needed):
            sys.exit(f"package: {needed} is missing; run ./run build first")
    docs = [(name, read(os.path.join(ROOT, name)), False)
            for name in ("README.md", "LICENSE", "CHANGELOG.md")]

    product_top = f"Tavrix-{ver}-win32"
    product = [("Tavrix.dll", read(os.path.join(win32, "Tavrix.dll")), True)] + docs

    tools_top = f"Tavrix-{ver}-offline-tools"
    guide = read(os.path.join(ROOT, "release", "offline-tools.md"))
    guide = guide.replace(b"@VERSION@", ver.encode())
    examples = os.path.join(ROOT, "examples")
    tools = [("README.md", guide, False), ("LICENSE", read(os.path.join(ROOT, "LICENSE")), False),
             ("tavrix-host.exe", read(os.path.join(offline, "tavrix-host.exe")), True)]
    tools += [(name, read(path), True) for name, path in stand_in_generations(offline)]
    tools.append((CLIENT_FACE, read(os.path.join(offline, CLIENT_FACE)), True))
    tools += [("examples/" + name, read(os.path.join(examples, name)), False)
              for name in sorted(os.listdir(examples)) if name.endswith(".tavrix")]

    sums = []
    for top, files in ((product_top, product), (tools_top, tools)):
        path = os.path.join(args.dist, top + ".zip")
        write_zip(path, top, files, when)
        sums.append(f"{hashlib.sha256(read(path)).hexdigest()}  {top}.zip\n")
        print(f"{path}: {len(files)} files, {os.path.getsize(path)} bytes")
    with open(os.path.join(args.dist, "SHA256SUMS"), "w", encoding="ascii", newline="\n") as f:
        f.writelines(sums)
    print("".join(sums), end="")


if __name__ == "__main__":
    main()
