#!/usr/bin/env python3
"""The ReaPack index of scripts/reapack-index.py, checked against ReaPack's index format on the real
library file, on stand-ins of the Windows and macOS files, and for the releases it must refuse.

    reapack_index_test.py SOURCE-DIR LIBRARY OWLHOST WORK-DIR
"""

import hashlib
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ET

SOURCE, LIBRARY, OWLHOST, WORK = sys.argv[1:5]
SCRIPT = os.path.join(SOURCE, "scripts", "reapack-index.py")
BASE = "https://example.org/owlbridge/releases/v1"

# What ReaPack reads from an index (its wiki's "Index Format").
PACKAGE_TYPES = {"script", "effect", "extension", "data", "theme", "langpack", "webinterface", "projecttpl",
                 "tracktpl", "midinotenames", "autoitem"}
PLATFORMS = {"all", "windows", "win32", "win64", "darwin", "darwin32", "darwin64", "darwin-arm64", "linux",
             "linux32", "linux64", "linux-armv7l", "linux-aarch64"}
VERSION_NAME = re.compile(r"^[0-9]+(\.[0-9]+)*([A-Za-z_-][A-Za-z0-9_.-]*)?$")
ISO_TIME = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$")


def project_version():
    with open(os.path.join(SOURCE, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(Owlbridge VERSION ([0-9.]+)", f.read()).group(1)


def stand_in(name, header, version):
    """A file of the binary format `header` starts, carrying the version mark as a build does."""
    path = os.path.join(WORK, name)
    with open(path, "wb") as f:
        f.write(header + b"\0" * 64 + b"Owlbridge library version " + version.encode() + b"\0" + b"\0" * 16)
    return path


def pe_header(machine):
    header = bytearray(0x48)
    header[0:2] = b"MZ"
    header[0x3C:0x40] = (0x40).to_bytes(4, "little")
    header[0x40:0x44] = b"PE\0\0"
    header[0x44:0x46] = machine.to_bytes(2, "little")
    return bytes(header)


MACHO_UNIVERSAL = b"\xca\xfe\xba\xbe\0\0\0\x02"


def run(files, *extra):
    output = os.path.join(WORK, "index.xml")
    if os.path.exists(output):
        os.remove(output)
    result = subprocess.run([sys.executable, SCRIPT, "--url-base", BASE, "--owlhost", OWLHOST, "--output", output,
                             "--time", "2026-12-24T10:00:00Z", *extra, *files], capture_output=True, text=True)
    return result, output


class ReaPackIndexTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(WORK, ignore_errors=True)
        os.makedirs(WORK)
        cls.version = project_version()
        cls.library = os.path.join(WORK, os.path.basename(LIBRARY))
        shutil.copyfile(LIBRARY, cls.library)

    def index_of(self, files):
        result, output = run(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        return ET.parse(output).getroot()  # well-formed, or this raises

    def test_the_index_follows_reapacks_format_with_the_real_file(self):
        windows = stand_in("reaper_Owlbridge-x64.dll", pe_header(0x8664), self.version)
        root = self.index_of([self.library, windows])
        self.assertEqual(root.tag, "index")
        self.assertEqual(root.get("version"), "1")
        categories = root.findall("category")
        self.assertEqual(len(categories), 1)
        self.assertTrue(categories[0].get("name"))
        packages = categories[0].findall("reapack")
        self.assertEqual(len(packages), 1)
        package = packages[0]
        self.assertEqual(package.get("type"), "extension")
        self.assertIn(package.get("type"), PACKAGE_TYPES)
        self.assertTrue(package.get("name"))
        self.assertTrue(package.get("desc"))

        versions = package.findall("version")
        self.assertEqual(len(versions), 1)
        release = versions[0]
        self.assertEqual(release.get("name"), self.version)
        self.assertRegex(release.get("name"), VERSION_NAME)
        self.assertTrue(release.get("author"))
        self.assertRegex(release.get("time"), ISO_TIME)
        changelog = release.find("changelog").text
        with open(os.path.join(SOURCE, "CHANGELOG.md"), encoding="utf-8") as f:
            notes = f.read()
        # This release's section: what stands under its heading, up to the next heading.
        section = notes.split("\n## [%s]" % self.version, 1)[1].split("\n", 1)[1].split("\n## ", 1)[0]
        self.assertEqual(changelog, section.strip())

        sources = {source.get("platform"): source for source in release.findall("source")}
        self.assertEqual(set(sources), {"linux64", "win64"})
        for path in (self.library, windows):
            source = next(s for s in sources.values() if s.get("file") == os.path.basename(path))
            self.assertIn(source.get("platform"), PLATFORMS)
            with open(path, "rb") as f:
                self.assertEqual(source.get("hash"), "1220" + hashlib.sha256(f.read()).hexdigest())
            self.assertEqual(source.text, BASE + "/" + os.path.basename(path))

    def test_the_description_lists_every_action(self):
        root = self.index_of([self.library])
        description = root.find("category/reapack/metadata/description").text
        self.assertTrue(description.startswith("{\\rtf1"))
        listed = subprocess.run([OWLHOST, "--plugin", self.library, "--login", "", "actions"], capture_output=True,
                                text=True, check=True).stdout.splitlines()
        self.assertGreater(len(listed), 100)
        for line in listed:
            self.assertIn("(" + line.split("\t")[1] + ")", description)

    def test_a_macos_file_is_indexed_for_darwin(self):
        macos = stand_in("reaper_Owlbridge-arm64-x86_64.dylib", MACHO_UNIVERSAL, self.version)
        root = self.index_of([self.library, macos])
        platforms = sorted(s.get("platform") for s in root.iter("source"))
        self.assertEqual(platforms, ["darwin", "linux64"])

    def test_releases_that_cannot_be_indexed_are_refused(self):
        cases = [
            ("a file of another version", [self.library, stand_in("old.dll", pe_header(0x8664), "0.0.1")], (),
             "built as version 0.0.1"),
            ("a file without a version", [self.library, stand_in("bare.dll", pe_header(0x8664), "")], (),
             "built as version (none)"),
            ("a file that is no library", [self.library, stand_in("notes.txt", b"text", self.version)], (),
             "not a library file"),
            ("two files for one platform", [self.library, self.library], (), "a second file for linux64"),
            ("no Linux file for the action list", [stand_in("only.dll", pe_header(0x8664), self.version)], (),
             "no Linux library"),
            ("a base that is no web address", [self.library], ("--url-base", "file:///tmp"), "not an http(s) URL"),
            ("a time that is no time", [self.library], ("--time", "yesterday"), "not an ISO 8601 time"),
        ]
        for what, files, extra, message in cases:
            with self.subTest(what):
                result, output = run(files, *extra)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(output))

    def test_a_version_without_release_notes_is_refused(self):
        changelog = os.path.join(WORK, "CHANGELOG.md")
        with open(changelog, "w", encoding="utf-8") as f:
            f.write("# Changelog\n\n## [0.9.0] - 2026-01-01\n\n- Older.\n")
        result, _ = run([self.library], "--changelog", changelog)
        self.assertEqual(result.returncode, 1)
        self.assertIn("no section for version " + self.version, result.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
