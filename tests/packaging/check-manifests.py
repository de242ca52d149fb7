#!/usr/bin/env python3
"""Packs the Windows downloads and checks the winget and Scoop manifests written beside them: the
fields that winget's manifest schema 1.6.0 (version, defaultLocale and installer files) and
Scoop's app manifest schema require, in their types and patterns, and that they tell the truth
about the downloads: each installer's type, scope, silent switches, product code, address under
the configured TRIVELL_DOWNLOAD_URL and checksum. The NSIS installer's product code is read from
what it writes when it is installed, under Wine; a pack of the zip alone leaves no manifests.

    check-manifests.py BUILD_DIR      (in a Wine prefix of its own: installer-session.sh)"""
import hashlib
import json
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import yaml

build = Path(sys.argv[1]).resolve()
failures = []


def check(condition, message):
    print(("ok: " if condition else "FAILED: ") + message)
    if not condition:
        failures.append(message)
    return condition


def cmake_setting(path, name):
    pattern = re.compile(r'^set\(' + re.escape(name) + r' "(.*)"\)$')
    for line in Path(path).read_text().splitlines():
        if match := pattern.match(line):
            return match.group(1)
    return None


def cache_entry(name):
    for line in (build / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(name + ":"):
            return line.split("=", 1)[1]
    return None


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def msi_properties(msi):
    table = subprocess.run(["msiinfo", "export", str(msi), "Property"], check=True,
                           capture_output=True, text=True).stdout
    return dict(line.split("\t", 1) for line in table.replace("\r", "").splitlines()[3:] if "\t" in line)


# --- What the manifests must say ----------------------------------------------------------------
config = build / "CPackConfig.cmake"
version = cmake_setting(config, "CPACK_PACKAGE_VERSION")
file_name = cmake_setting(config, "CPACK_PACKAGE_FILE_NAME")
address = cmake_setting(config, "CPACK_TRIVELL_DOWNLOAD_URL")
check(address is not None and address == cache_entry("TRIVELL_DOWNLOAD_URL"),
      f"the download address is the cache setting TRIVELL_DOWNLOAD_URL ({address})")
address = (address or "").rstrip("/")

scratch = tempfile.TemporaryDirectory(dir=build / "tests" / "packaging")  # pylint: disable=consider-using-with
work = Path(scratch.name)
packed = subprocess.run(["cpack", "--config", str(config), "-B", str(work)], capture_output=True, text=True)
if packed.returncode != 0:
    print(packed.stdout + packed.stderr)
    sys.exit("FAILED: the downloads could not be packed")
downloads = {kind: work / f"{file_name}{suffix}"
             for kind, suffix in [("exe", ".exe"), ("msi", ".msi"), ("user_msi", "-user.msi"), ("zip", ".zip")]}
winget = work / "manifests" / "winget"
scoop = work / "manifests" / "scoop"

# The NSIS installer's product code is the name of the key that it writes in Apps & features,
# installed silently here, in a prefix of its own (installer-session.sh).
WINE64 = "/usr/lib/wine/wine64"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"


def wine(*arguments):
    """Runs a Wine program with its output in a file: the services that Wine starts beside it
    would hold a pipe open."""
    with tempfile.TemporaryFile(mode="w+", dir=build / "tests" / "packaging") as output:
        done = subprocess.run([WINE64, *arguments], stdin=subprocess.DEVNULL, stdout=output,
                              stderr=subprocess.DEVNULL, check=False, timeout=120)
        output.seek(0)
        return done.returncode, output.read().replace("\r", "")


_, before = wine("reg", "query", UNINSTALL, "/reg:64")
status, _ = wine(str(downloads["exe"]), "/S")
_, after = wine("reg", "query", UNINSTALL, "/reg:64")
added = sorted(set(after.splitlines()) - set(before.splitlines()))
check(status == 0 and len(added) == 1, f"the NSIS installer writes one uninstall key: {added}")
nsis_root = "HKLM" if added else None
nsis_key = added[0].rsplit("\\", 1)[-1] if len(added) == 1 else None
check(nsis_key is not None, f"the NSIS installer writes its uninstall key {nsis_key}")

# What each installer is: its type, scope and product code.
machine_msi = msi_properties(downloads["msi"])
user_msi = msi_properties(downloads["user_msi"])
installers = {
    "exe": ("nullsoft", "machine" if nsis_root == "HKLM" else "user", nsis_key),
    "msi": ("msi", "machine" if machine_msi.get("ALLUSERS") == "1" else "user", machine_msi.get("ProductCode")),
    "user_msi": ("msi", "machine" if user_msi.get("ALLUSERS") == "1" else "user", user_msi.get("ProductCode")),
}
check(installers["msi"][1] == "machine" and installers["user_msi"][1] == "user",
      "the MSIs install per machine (ALLUSERS=1) and per user")

# --- The schemas' rules, as their documentation gives them --------------------------------------
IDENTIFIER = r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$'
VERSION = r'^[^\\/:*?"<>|\x01-\x1f]+$'
LOCALE = r'^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$'
URL = r'^[Hh][Tt][Tt][Pp][Ss]?://.+$'
SHA256 = r'^[A-Fa-f0-9]{64}$'
INSTALLER_TYPES = {"msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa", "portable"}
RETURN_RESPONSES = {"packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                    "missingDependency", "diskFull", "insufficientMemory", "invalidParameter", "noNetwork",
                    "contactSupport", "rebootRequiredToFinish", "rebootRequiredForInstall", "rebootInitiated",
                    "cancelledByUser", "alreadyInstalled", "downgrade", "blockedByPolicy",
                    "systemNotSupported", "custom"}
SWITCHES = {"Silent", "SilentWithProgress", "Interactive", "InstallLocation", "Log", "Upgrade", "Custom"}
INSTALLER_FIELDS = {"InstallerLocale", "Platform", "MinimumOSVersion", "Architecture", "InstallerType",
                    "NestedInstallerType", "NestedInstallerFiles", "Scope", "InstallerUrl", "InstallerSha256",
                    "SignatureSha256", "InstallModes", "InstallerSwitches", "InstallerSuccessCodes",
                    "ExpectedReturnCodes", "UpgradeBehavior", "Commands", "Protocols", "FileExtensions",
                    "Dependencies", "PackageFamilyName", "ProductCode", "Capabilities",
                    "RestrictedCapabilities", "Markets", "InstallerAbortsTerminal", "ReleaseDate",
                    "InstallLocationRequired", "RequireExplicitUpgrade", "DisplayInstallWarnings",
                    "UnsupportedOSArchitectures", "UnsupportedArguments", "AppsAndFeaturesEntries",
                    "ElevationRequirement", "InstallationMetadata", "DownloadCommandProhibited"}
INSTALLER_ROOT_FIELDS = INSTALLER_FIELDS - {"Architecture", "InstallerUrl", "InstallerSha256", "SignatureSha256"} | {
    "PackageIdentifier", "PackageVersion", "Channel", "Installers", "ManifestType", "ManifestVersion"}
LOCALE_FIELDS = {"PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher", "PublisherUrl",
                 "PublisherSupportUrl", "PrivacyUrl", "Author", "PackageName", "PackageUrl", "License",
                 "LicenseUrl", "Copyright", "CopyrightUrl", "ShortDescription", "Description", "Moniker",
                 "Tags", "Agreements", "ReleaseNotes", "ReleaseNotesUrl", "PurchaseUrl",
                 "InstallationNotes", "Documentations", "Icons", "ManifestType", "ManifestVersion"}


def matches(pattern, value):
    return isinstance(value, str) and re.match(pattern, value) is not None


def text(value, shortest, longest):
    return isinstance(value, str) and shortest <= len(value) <= longest


def manifest_version_ok(value):
    if not matches(r'^\d{1,5}\.\d{1,5}\.\d{1,5}$', value):
        return False
    return tuple(int(part) for part in value.split(".")) >= (1, 6, 0)


def load_yaml(path):
    if not check(path.is_file(), f"winget: {path.name} is written"):
        return {}
    return yaml.safe_load(path.read_text()) or {}


def check_common(manifest, kind, required):
    missing = [field for field in required if field not in manifest]
    check(not missing, f"winget {kind}: has every required field" + (f" (missing {missing})" if missing else ""))
    check(matches(IDENTIFIER, manifest.get("PackageIdentifier")), f"winget {kind}: the package identifier's form")
    check(matches(VERSION, manifest.get("PackageVersion")) and manifest.get("PackageVersion") == version,
          f"winget {kind}: the package version is {version}")
    check(manifest.get("ManifestType") == kind, f"winget {kind}: ManifestType is {kind}")
    check(manifest_version_ok(manifest.get("ManifestVersion")), f"winget {kind}: ManifestVersion 1.6.0 or later")


# --- winget --------------------------------------------------------------------------------------
identifier = cmake_setting(config, "CPACK_TRIVELL_WINGET_ID")
version_manifest = load_yaml(winget / f"{identifier}.yaml")
locale_manifest = load_yaml(winget / f"{identifier}.locale.en-US.yaml")
installer_manifest = load_yaml(winget / f"{identifier}.installer.yaml")

check_common(version_manifest, "version", ["PackageIdentifier", "PackageVersion", "DefaultLocale",
                                           "ManifestType", "ManifestVersion"])
check(matches(LOCALE, version_manifest.get("DefaultLocale")), "winget version: the default locale's form")

check_common(locale_manifest, "defaultLocale", ["PackageIdentifier", "PackageVersion", "PackageLocale",
                                                "Publisher", "PackageName", "License", "ShortDescription",
                                                "ManifestType", "ManifestVersion"])
check(set(locale_manifest) <= LOCALE_FIELDS, "winget defaultLocale: only the schema's fields")
check(locale_manifest.get("PackageLocale") == version_manifest.get("DefaultLocale"),
      "winget defaultLocale: the locale is the version's default locale")
check(text(locale_manifest.get("Publisher"), 2, 256) and locale_manifest.get("Publisher") ==
      cmake_setting(config, "CPACK_PACKAGE_VENDOR"), "winget defaultLocale: the publisher is the maker")
check(text(locale_manifest.get("PackageName"), 2, 256) and locale_manifest.get("PackageName") ==
      cmake_setting(config, "CPACK_PACKAGE_NAME"), "winget defaultLocale: the package name is the title")
check(text(locale_manifest.get("License"), 3, 512), "winget defaultLocale: a licence")
check(text(locale_manifest.get("ShortDescription"), 3, 256), "winget defaultLocale: a short description")
for field in ("PublisherUrl", "PackageUrl"):
    check(field not in locale_manifest or matches(URL, locale_manifest[field]), f"winget defaultLocale: {field} is an address")

check_common(installer_manifest, "installer", ["PackageIdentifier", "PackageVersion", "Installers",
                                               "ManifestType", "ManifestVersion"])
check(set(installer_manifest) <= INSTALLER_ROOT_FIELDS, "winget installer: only the schema's fields at the root")
for manifest in (locale_manifest, installer_manifest):
    check(manifest.get("PackageIdentifier") == version_manifest.get("PackageIdentifier"),
          f"winget {manifest.get('ManifestType')}: the version manifest's package identifier")
listed = installer_manifest.get("Installers") or []
check(isinstance(listed, list) and 1 <= len(listed) <= 1024, "winget installer: one installer or more")
seen = set()
for entry in listed:
    url = entry.get("InstallerUrl")
    kind = next((kind for kind, path in downloads.items() if url == f"{address}/{path.name}"), None)
    name = downloads[kind].name if kind else str(url)
    if not check(kind in installers, f"winget: {name} is a download under {address}/"):
        continue
    seen.add(kind)
    installer_type, scope, product_code = installers[kind]
    check(set(entry) <= INSTALLER_FIELDS, f"winget {name}: only the schema's fields")
    check(entry.get("Architecture") == "x64", f"winget {name}: x64")
    check(matches(URL, url) and len(url) <= 2048, f"winget {name}: the address's form")
    check(matches(SHA256, entry.get("InstallerSha256")) and entry["InstallerSha256"].lower() == sha256(downloads[kind]),
          f"winget {name}: the checksum is the file's")
    given_type = entry.get("InstallerType", installer_manifest.get("InstallerType"))
    check(given_type in INSTALLER_TYPES and (given_type == installer_type or
                                             {given_type, installer_type} <= {"msi", "wix"}),
          f"winget {name}: the installer type is {installer_type}")
    check(entry.get("Scope", installer_manifest.get("Scope")) == scope, f"winget {name}: the scope is {scope}")
    switches = entry.get("InstallerSwitches", installer_manifest.get("InstallerSwitches")) or {}
    check(set(switches) <= SWITCHES and all(text(value, 1, 2048 if key == "Custom" else 512)
                                            for key, value in switches.items()),
          f"winget {name}: the switches' names and lengths")
    wanted = {"nullsoft": {"Silent": "/S", "SilentWithProgress": "/S"},
              "msi": {"Silent": "/quiet", "SilentWithProgress": "/passive"}}[installer_type]
    check(all(switches.get(key, "").split()[:1] == [value] for key, value in wanted.items()),
          f"winget {name}: the silent switches " + ", ".join(f"{key} {value}" for key, value in wanted.items()))
    location = switches.get("InstallLocation", "")
    check("<INSTALLPATH>" in location and location.startswith("/D=" if installer_type == "nullsoft" else "INSTALLDIR="),
          f"winget {name}: the install location's switch")
    check(text(entry.get("ProductCode"), 1, 255) and entry.get("ProductCode") == product_code,
          f"winget {name}: the product code is {product_code}")
    for code in entry.get("ExpectedReturnCodes") or []:
        check(isinstance(code.get("InstallerReturnCode"), int) and code["InstallerReturnCode"] != 0 and
              code.get("ReturnResponse") in RETURN_RESPONSES, f"winget {name}: return code {code}")
    elevation = entry.get("ElevationRequirement")
    check(elevation in (None, "elevationRequired", "elevationProhibited", "elevatesSelf"),
          f"winget {name}: the elevation requirement's value")
    if installer_type == "nullsoft":
        # Its own manifest asks for administrator rights: Windows asks for them as it starts.
        asks = b'level="requireAdministrator"' in downloads[kind].read_bytes()
        check(asks and elevation == "elevatesSelf", f"winget {name}: it elevates itself, and says so")
    if installer_type == "msi":
        properties = machine_msi if kind == "msi" else user_msi
        check([entry.get("UpgradeCode") for entry in entry.get("AppsAndFeaturesEntries") or []] ==
              [properties.get("UpgradeCode")], f"winget {name}: the upgrade code is the MSI's")
check(seen == set(installers), "winget: every installer is listed")

# --- Scoop ---------------------------------------------------------------------------------------
SCOOP_FIELDS = {"##", "_comment", "architecture", "autoupdate", "bin", "persist", "checkver", "cookie",
                "depends", "description", "env_add_path", "env_set", "extract_dir", "extract_to", "hash",
                "homepage", "innosetup", "installer", "license", "msi", "notes", "post_install",
                "pre_install", "psmodule", "shortcuts", "suggest", "uninstaller", "url", "version"}
SCOOP_ARCHITECTURE_FIELDS = {"bin", "checkver", "extract_dir", "hash", "installer", "msi", "post_install",
                             "pre_install", "shortcuts", "uninstaller", "url"}
scoop_file = scoop / f"{cmake_setting(config, 'CPACK_PACKAGE_NAME').lower()}.json"
manifest = json.loads(scoop_file.read_text()) if check(scoop_file.is_file(), f"Scoop: {scoop_file.name} is written") else {}
check(set(manifest) <= SCOOP_FIELDS, "Scoop: only the schema's fields")
check(matches(r'^[\w\-.+_]+$', manifest.get("version")) and manifest.get("version") == version,
      f"Scoop: the version is {version}")
for field in ("description", "homepage", "license"):
    check(isinstance(manifest.get(field), (str, dict)) and manifest.get(field), f"Scoop: has its {field}")
check(matches(URL, manifest.get("homepage")), "Scoop: the home page is an address")
license_field = manifest.get("license")
check(isinstance(license_field, str) or (isinstance(license_field, dict) and "identifier" in license_field),
      "Scoop: the licence is an identifier")
architectures = manifest.get("architecture") or {"": manifest}
check(set(architectures) <= {"32bit", "64bit", ""} and all(set(value) <= SCOOP_ARCHITECTURE_FIELDS
                                                          for key, value in architectures.items() if key),
      "Scoop: the architectures' fields")
zip_path = downloads["zip"]
with zipfile.ZipFile(zip_path) as archive:
    names = set(archive.namelist())
for architecture, entry in architectures.items():
    label = f"Scoop {architecture or 'manifest'}"
    check(entry.get("url") == f"{address}/{zip_path.name}", f"{label}: the address is {address}/{zip_path.name}")
    given_hash = entry.get("hash", manifest.get("hash"))
    check(matches(r'^([a-fA-F0-9]{64}|sha256:[a-fA-F0-9]{64})$', given_hash) and
          given_hash.lower().removeprefix("sha256:") == sha256(zip_path), f"{label}: the checksum is the zip's")
    folder = entry.get("extract_dir", manifest.get("extract_dir", ""))
    check(not folder or f"{folder}/" in {name[:len(folder) + 1] for name in names},
          f"{label}: the zip has the folder {folder}")
    for shortcut in entry.get("shortcuts", manifest.get("shortcuts")) or []:
        target = "/".join(filter(None, [folder, shortcut[0].replace("\\", "/")]))
        check(isinstance(shortcut, list) and 2 <= len(shortcut) <= 4 and target in names,
              f"{label}: the shortcut's program {shortcut[0]} is in the zip")

notes = locale_manifest.get("InstallationNotes", "")
check(text(notes, 1, 10000) and "upgrade" in notes.lower(),
      "winget defaultLocale: the notes say where an upgrade goes")

# --- Packed again without the installers, the zip alone has no manifests: they would describe
# --- other downloads ------------------------------------------------------------------------------
packed = subprocess.run(["cpack", "--config", str(config), "-G", "ZIP", "-B", str(work)], capture_output=True, text=True)
check(packed.returncode == 0 and not (work / "manifests").exists(),
      "cpack -G ZIP alone leaves no manifests of the downloads packed before")

if failures:
    sys.exit(f"FAILED: {len(failures)} checks")
