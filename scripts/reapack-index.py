#!/usr/bin/env python3
"""Writes the ReaPack index (index.xml) of an Owlbridge release from the built library files.

    scripts/reapack-index.py --url-base URL [--owlhost PATH] [--output FILE] [--time ISO-8601] FILE...

The version is the project version of the top CMakeLists.txt; every FILE must carry that version
(compiled into it), so a stale build cannot be published under a new number. The release notes are
that version's section of CHANGELOG.md. Each FILE becomes one <source> of the platform its binary
format names (an x86-64 ELF file linux64, an AArch64 one linux-aarch64, an x86-64 PE file win64, a
Mach-O file darwin), with the file's SHA-256 as ReaPack's multihash and the download URL URL/FILE-NAME.
The action list of the description comes from `owlhost actions` on the Linux library (owlhost beside
it by default). Standard library only.
"""

import argparse
import datetime
import hashlib
import os
import re
import subprocess
import sys
import urllib.parse
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VERSION_MARK = b"Owlbridge library version "
PACKAGE = "Owlbridge.ext"
CATEGORY = "Extensions"
DESCRIPTION = "Owlbridge: post-production editing actions"
AUTHOR = "Owlbridge developers"


class Refused(Exception):
    """A release that cannot be indexed as asked."""


def project_version(cmake_lists):
    with open(cmake_lists, encoding="utf-8") as f:
        text = f.read()
    found = re.search(r"project\s*\(\s*Owlbridge\b[^)]*\bVERSION\s+([0-9]+(?:\.[0-9]+)*)", text)
    if not found:
        raise Refused(f"{cmake_lists}: no project(Owlbridge VERSION ...)")
    return found.group(1)


def changelog_section(changelog, version):
    """The text under "## [VERSION]" up to the next release's heading, trimmed."""
    with open(changelog, encoding="utf-8") as f:
        lines = f.read().splitlines()
    heading = re.compile(r"^## \[" + re.escape(version) + r"\]")
    start = next((i for i, line in enumerate(lines) if heading.match(line)), None)
    if start is None:
        raise Refused(f"{changelog}: no section for version {version}")
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
    text = "\n".join(lines[start + 1:end]).strip()
    if not text:
        raise Refused(f"{changelog}: the section for version {version} is empty")
    return text


def embedded_version(data):
    """The version compiled into a library file, or None."""
    found = re.search(re.escape(VERSION_MARK) + rb"([0-9.]{1,32})\x00", data)
    return found.group(1).decode("ascii") if found else None


def platform_of(data):
    """ReaPack's platform name for the binary format of a library file."""
    if data[:4] == b"\x7fELF" and len(data) >= 20:
        little = data[5] == 1
        machine = int.from_bytes(data[18:20], "little" if little else "big")
        if data[4] == 2 and machine == 62:
            return "linux64"
        if data[4] == 2 and machine == 183:
            return "linux-aarch64"
        raise Refused(f"an ELF file for machine {machine} has no ReaPack platform here")
    if data[:2] == b"MZ" and len(data) >= 0x40:
        pe = int.from_bytes(data[0x3C:0x40], "little")
        if data[pe:pe + 4] == b"PE\x00\x00":
            machine = int.from_bytes(data[pe + 4:pe + 6], "little")
            if machine == 0x8664:
                return "win64"
            if machine == 0x14C:
                return "win32"
            raise Refused(f"a PE file for machine {machine:#x} has no ReaPack platform here")
    if data[:4] in (b"\xca\xfe\xba\xbe", b"\xcf\xfa\xed\xfe", b"\xfe\xed\xfa\xcf"):
        return "darwin"
    raise Refused("not a library file ReaPack can install (ELF, PE or Mach-O)")


def multihash(data):
    # SHA-256 (0x12) of 32 bytes (0x20), as ReaPack's hash attribute wants it.
    return "1220" + hashlib.sha256(data).hexdigest()


def action_lines(owlhost, library):
    """"ID  name" per action every user gets, as `owlhost actions` lists them."""
    result = subprocess.run([owlhost, "--plugin", library, "--login", "", "actions"],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise Refused(f"{owlhost} actions failed: {result.stderr.strip()}")
    actions = []
    for line in result.stdout.splitlines():
        fields = line.split("\t")
        if len(fields) >= 3:
            name = fields[2][:-len(" :OB:")] if fields[2].endswith(" :OB:") else fields[2]
            actions.append((fields[1], name))
    if not actions:
        raise Refused(f"{owlhost} actions listed no action")
    return actions


def rtf(lines):
    """Plain lines as the RTF document ReaPack shows in its About window."""
    def escape(text):
        out = []
        for c in text:
            if c in "\\{}":
                out.append("\\" + c)
            elif ord(c) < 128:
                out.append(c)
            else:
                code = ord(c)
                for unit in ([code] if code < 0x10000 else
                             [0xD800 + ((code - 0x10000) >> 10), 0xDC00 + ((code - 0x10000) & 0x3FF)]):
                    out.append("\\u%d?" % (unit - 0x10000 if unit >= 0x8000 else unit))
        return "".join(out)
    return "{\\rtf1\\ansi\\deff0\n" + "\n".join(escape(line) + "\\par" for line in lines) + "\n}"


def build_index(version, changelog, files, url_base, actions, time):
    index = ET.Element("index", {"version": "1", "name": "Owlbridge"})
    category = ET.SubElement(index, "category", {"name": CATEGORY})
    package = ET.SubElement(category, "reapack", {"name": PACKAGE, "type": "extension", "desc": DESCRIPTION})
    metadata = ET.SubElement(package, "metadata")
    description = [DESCRIPTION, "", f"{len(actions)} actions in the host's action list:"]
    description += [f"{name} ({identifier})" for identifier, name in actions]
    ET.SubElement(metadata, "description").text = rtf(description)
    release = ET.SubElement(package, "version", {"name": version, "author": AUTHOR, "time": time})
    ET.SubElement(release, "changelog").text = changelog
    for path, platform, data in files:
        name = os.path.basename(path)
        source = ET.SubElement(release, "source", {"platform": platform, "file": name, "hash": multihash(data)})
        source.text = url_base.rstrip("/") + "/" + urllib.parse.quote(name)
    ET.indent(index)
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(index, encoding="unicode") + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+", metavar="FILE", help="a built library file")
    parser.add_argument("--url-base", required=True, help="where the files are downloaded from")
    parser.add_argument("--owlhost", help="owlhost, for the action list (default: beside the Linux library)")
    parser.add_argument("--output", default="index.xml", help="the index to write (default index.xml)")
    parser.add_argument("--time", help="the release time, ISO 8601 (default: now, or SOURCE_DATE_EPOCH)")
    parser.add_argument("--cmake-lists", default=os.path.join(ROOT, "CMakeLists.txt"))
    parser.add_argument("--changelog", default=os.path.join(ROOT, "CHANGELOG.md"))
    args = parser.parse_args(argv)
    try:
        if urllib.parse.urlparse(args.url_base).scheme not in ("https", "http"):
            raise Refused(f"--url-base {args.url_base}: not an http(s) URL")
        version = project_version(args.cmake_lists)
        changelog = changelog_section(args.changelog, version)
        files, platforms = [], set()
        for path in args.files:
            with open(path, "rb") as f:
                data = f.read()
            platform = platform_of(data)
            built = embedded_version(data)
            if built != version:
                raise Refused(f"{path}: built as version {built or '(none)'}, not {version}")
            if platform in platforms:
                raise Refused(f"{path}: a second file for {platform}")
            platforms.add(platform)
            files.append((path, platform, data))
        linux = next((path for path, platform, _ in files if platform.startswith("linux")), None)
        if linux is None:
            raise Refused("no Linux library to list the actions of")
        owlhost = args.owlhost or os.path.join(os.path.dirname(os.path.abspath(linux)), "owlhost")
        actions = action_lines(owlhost, linux)
        if args.time:
            try:
                datetime.datetime.fromisoformat(args.time.replace("Z", "+00:00"))
            except ValueError:
                raise Refused(f"--time {args.time}: not an ISO 8601 time")
            time = args.time
        elif os.environ.get("SOURCE_DATE_EPOCH"):
            time = datetime.datetime.fromtimestamp(int(os.environ["SOURCE_DATE_EPOCH"]), datetime.timezone.utc)
            time = time.strftime("%Y-%m-%dT%H:%M:%SZ")
        else:
            time = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")
        text = build_index(version, changelog, files, args.url_base, actions, time)
    except (Refused, OSError) as error:
        print(f"reapack-index: {error}", file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"{args.output}: Owlbridge {version} for {', '.join(sorted(platforms))}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
