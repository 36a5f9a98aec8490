#!/usr/bin/env python3
r"""The Debian package of a build, made by cpack and checked as a user would get it.

    package_test.py --bin BUILD/bin --build BUILD --out BUILD/e2e/package

The flow "package" (run with the end-to-end test's display and program runs, from
tests/e2e/zuv_e2e.py) makes zuv_VERSION_ARCH.deb from the build directory into a temporary
folder and checks:

- the file name, its root-owned entries all under /usr, exactly the files the program
  needs, none writable by others;
- Depends computed from the linked libraries: what dpkg-shlibdeps gives for the unpacked
  program and libraries, among them the Qt libraries and liblhasa0 (which only liblha.so
  links);
- one version in the package, the changelog, the AppStream release and the manual page;
- unpacked with dpkg-deb -x into a temporary root: the tree as the install flow checks it;
  the desktop entry runs /usr/bin/zuv; the manual page renders without a warning and tells
  the environment variables and the files; the AppStream metadata validates and names the
  desktop entry;
- lintian reports no error (its whole output is printed);
- the unpacked program starts under Xvfb with an empty HOME, as after an installation.

Exit code 77 (skipped) when a tool is missing; ./zuv.sh test installs them.
"""

import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import zuv_e2e  # noqa: E402
from zuv_e2e import Failure, flow  # noqa: E402

SOURCE = Path(__file__).resolve().parents[2]
METAINFO = "usr/share/metainfo/example.zuv.ZUV.metainfo.xml"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def run_tool(argv, **kwargs):
    p = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    if p.returncode != 0:
        raise Failure("%s failed (exit code %d): %s%s" % (" ".join(argv), p.returncode, p.stdout, p.stderr))
    return p.stdout


def expected_files():
    """Every file and link of the package, as dpkg-deb lists it without the leading "./"."""
    program = ["zuv", "libdirkit.so", "liblha.so", "win.ini", "zuv.ini", "zuv.hlp"]
    program += sorted(f.name for f in (SOURCE / "assets/voice").iterdir())
    return {"usr/bin/zuv", *("usr/lib/zuv/" + f for f in program),
            "usr/share/applications/zuv.desktop",
            "usr/share/icons/hicolor/32x32/apps/zuv.png",
            "usr/share/icons/hicolor/256x256/apps/zuv.png",
            "usr/share/man/man1/zuv.1.gz",
            METAINFO,
            "usr/share/doc/zuv/copyright",
            "usr/share/doc/zuv/changelog.gz"}


def make_package(build, out):
    out.mkdir()
    run_tool(["cpack", "-G", "DEB", "--config", str(build / "CPackConfig.cmake"), "-B", str(out)],
             cwd=build)
    debs = sorted(out.glob("*.deb"))
    if len(debs) != 1:
        raise Failure("cpack made %s, expected one .deb" % [d.name for d in debs])
    return debs[0]


def control_fields(deb):
    fields = {}
    key = None
    for line in run_tool(["dpkg-deb", "-f", str(deb)]).splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line
        else:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def check_control(deb, fields):
    arch = run_tool(["dpkg", "--print-architecture"]).strip()
    if fields.get("Package") != "zuv" or fields.get("Architecture") != arch:
        raise Failure("package %s for %s, expected zuv for %s"
                      % (fields.get("Package"), fields.get("Architecture"), arch))
    if deb.name != "zuv_%s_%s.deb" % (fields["Version"], arch):
        raise Failure("the package is named %s" % deb.name)
    depends = {entry.strip().partition(" ")[0] for entry in fields.get("Depends", "").split(",")}
    for lib in ("libc6", "libstdc++6", "libqt6core6", "libqt6widgets6", "libqt6multimedia6", "liblhasa0"):
        if lib not in depends:
            raise Failure("Depends lacks %s: %s" % (lib, fields.get("Depends")))


def shlibdeps_of(root, work):
    """What dpkg-shlibdeps gives for the unpacked program and libraries, run as a package
    build runs it (from a directory with a debian/control)."""
    (work / "debian").mkdir(parents=True)
    (work / "debian/control").write_text("Source: zuv\n\nPackage: zuv\nArchitecture: any\n")
    elves = [str(root / "usr/lib/zuv" / f) for f in ("zuv", "libdirkit.so", "liblha.so")]
    out = run_tool(["dpkg-shlibdeps", "-O", *elves], cwd=work)
    return out.strip().partition("shlibs:Depends=")[2]


def check_contents(deb):
    """Root-owned entries under /usr only, exactly the expected files, none writable by
    group or others, the program executable."""
    files = set()
    for line in run_tool(["dpkg-deb", "-c", str(deb)]).splitlines():
        parts = line.split(None, 5)
        mode, owner, path = parts[0], parts[1], parts[5].split(" -> ")[0]
        if owner != "root/root":
            raise Failure("%s is owned by %s" % (path, owner))
        if path != "./" and not path.startswith("./usr/"):
            raise Failure("%s lies outside /usr" % path)
        if not mode.startswith("l") and (mode[5] == "w" or mode[8] == "w"):
            raise Failure("%s has mode %s" % (path, mode))
        if not mode.startswith("d"):
            files.add(path[2:])
        if path == "./usr/lib/zuv/zuv" and mode != "-rwxr-xr-x":
            raise Failure("the program has mode %s" % mode)
    expected = expected_files()
    if files != expected:
        raise Failure("the package lacks %s and has also %s"
                      % (sorted(expected - files) or "nothing", sorted(files - expected) or "nothing"))


def check_versions(root, version):
    with gzip.open(root / "usr/share/doc/zuv/changelog.gz", "rt", encoding="utf-8") as f:
        top = f.readline()
    m = re.match(r"zuv \(([^)]+)\) ", top)
    if not m or m.group(1) != version:
        raise Failure("the changelog begins %r, not with version %s" % (top, version))
    releases = ET.parse(root / METAINFO).getroot().findall("releases/release")
    if not releases or releases[0].get("version") != version:
        raise Failure("the AppStream metadata's latest release is not %s" % version)
    with gzip.open(root / "usr/share/man/man1/zuv.1.gz", "rt", encoding="utf-8") as f:
        if not any(line.startswith(".TH ZUV 1 ") and '"ZUV %s"' % version in line for line in f):
            raise Failure("the manual page's title line does not name ZUV %s" % version)


def check_manual_page(root):
    page = root / "usr/share/man/man1/zuv.1.gz"
    env = dict(os.environ, LANG="C.UTF-8", MANWIDTH="80")
    p = subprocess.run(["man", "--warnings", "--nh", "--nj", "-l", str(page)],
                       capture_output=True, text=True, env=env)
    if p.returncode != 0 or p.stderr.strip():
        raise Failure("man -l %s: exit code %d: %s" % (page, p.returncode, p.stderr))
    text = p.stdout
    for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES"):
        if not re.search(r"^%s$" % heading, text, re.M):
            raise Failure("the manual page has no section %s" % heading)
    environment = text[text.index("\nENVIRONMENT\n"):text.index("\nFILES\n")]
    for name in ("ZUV_DRIVES", "ZUV_APPDIR", "TRASH", "windir"):
        if not re.search(r"^ {7}%s\b" % name, environment, re.M):
            raise Failure("the manual page's ENVIRONMENT does not describe %s" % name)
    files = text[text.index("\nFILES\n"):]
    for name in ("zuv.ini", "zuvi.dat", "zuviX.dat", "zuvdrive.ini", "win.ini", "/usr/lib/zuv/"):
        if not re.search(r"^ {7}%s$" % re.escape(name), files, re.M):
            raise Failure("the manual page's FILES does not describe %s" % name)
    if "“ヘルプ(&H)”" not in text:
        raise Failure("the manual page does not quote the help menu's caption")


def check_appstream(root):
    metainfo = root / METAINFO
    print(run_tool(["appstreamcli", "validate", "--no-net", str(metainfo)]).strip())
    component = ET.parse(metainfo).getroot()
    launchable = component.find("launchable[@type='desktop-id']")
    if launchable is None or not (root / "usr/share/applications" / launchable.text).is_file():
        raise Failure("the AppStream metadata does not name the installed desktop entry")
    for tag in ("summary", "description/p"):
        langs = {e.get(XML_LANG) for e in component.findall(tag)}
        if not {None, "ja"} <= langs:
            raise Failure("the AppStream %s is not in English and Japanese" % tag)
    if component.find("screenshots/screenshot[@type='default']/image") is None:
        raise Failure("the AppStream metadata has no screenshot")


def check_lintian(deb):
    p = subprocess.run(["lintian", "--pedantic", "--display-info", str(deb)], capture_output=True, text=True)
    print("lintian %s:\n%s" % (deb.name, p.stdout.strip() or "(nothing)"))
    errors = [line for line in p.stdout.splitlines() if line.startswith("E: ")]
    if errors or p.returncode != 0:
        raise Failure("lintian (exit code %d) reports errors:\n%s%s"
                      % (p.returncode, "\n".join(errors), p.stderr))


@flow("package", tools=("cpack", "dpkg", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian",
                        "appstreamcli", "man"))
def package_flow(run):
    deb = make_package(run.session.build, run.root / "out")
    fields = control_fields(deb)
    print("%s: Depends: %s" % (deb.name, fields.get("Depends")))
    check_control(deb, fields)
    check_contents(deb)
    root = run.root / "root"
    run_tool(["dpkg-deb", "-x", str(deb), str(root)])
    computed = shlibdeps_of(root, run.root / "shlibdeps")
    if fields.get("Depends") != computed:
        raise Failure("Depends is %r, dpkg-shlibdeps gives %r" % (fields.get("Depends"), computed))
    zuv_e2e.check_installed_tree(root / "usr")
    desktop = (root / "usr/share/applications/zuv.desktop").read_text(encoding="utf-8")
    if "\nExec=/usr/bin/zuv\n" not in desktop:
        raise Failure("the desktop entry does not run /usr/bin/zuv:\n%s" % desktop)
    check_versions(root, fields["Version"])
    check_manual_page(root)
    check_appstream(root)
    check_lintian(deb)
    zuv_e2e.start_installed(run, root / "usr")


if __name__ == "__main__":
    sys.exit(zuv_e2e.main(default_flows=["package"]))
