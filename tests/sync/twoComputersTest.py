#!/usr/bin/env python3
"""One journal on two computers, carried by Syncthing.

Two Syncthing instances run on 127.0.0.1 only (no discovery, no relays, no
NAT, no usage reports, no upgrades; each knows the other's device ID and its
fixed address) and share one folder: the journal of program A and the
journal of program B, two program folders made from the build's program
data. Then, with kestrava-cli:
  1. A saves a reading; it shows in B's list.
  2. With A's instance paused, A and B each save another reading under that
     name; once resumed, Syncthing keeps one and makes a conflict copy of the
     other, which B's `conflicts` names and B resolves, keeping the copy.
     The resolution reaches A: the copy gone, the kept version in its place.

Usage: twoComputersTest.py KESTRAVA_CLI PROGRAM_DIR
Exits 77 (skipped) when syncthing is missing, cannot start, or the two
instances cannot reach each other on 127.0.0.1.
"""

import ctypes
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import xml.etree.ElementTree as ET

SKIP = 77
WHOLE_TEST_S = 180  # the whole run, start and stop of both instances included
START_S = 30  # for an instance's REST interface to answer
CONNECT_S = 60  # for the two instances to connect
SYNC_S = 60  # for one change to travel
FOLDER_ID = "kestrava-journal"
# The mark every journal folder carries.
MARK = "kestrava-journal.txt"
API_KEY = "kestrava-sync-test-key"
PROGRAM_PARTS = ("cards", "spreads", "descriptions", "titles", "xfiles")
SPREAD = "One Card"
PERSON = "Anna"
NOW = "2026-12-12 10:10"


class Skip(Exception):
    pass


class Failure(Exception):
    pass


class Interrupted(Exception):
    """Out of time or terminated: never taken for a skip."""


def log(text):
    print(text, flush=True)


def wait_for(what, seconds, check, step=0.2):
    """Calls check() until it returns a true value; fails after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("%s: not within %d s" % (what, seconds))
        time.sleep(step)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def die_with_parent():
    # The instance goes when this script goes, however it ends.
    PR_SET_PDEATHSIG = 1
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except (OSError, AttributeError):
        pass


class Instance:
    """One Syncthing with its own HOME and configuration folder."""

    def __init__(self, name, root):
        self.name = name
        self.home = os.path.join(root, "home-" + name)
        self.config = os.path.join(self.home, "syncthing")
        self.log_path = os.path.join(root, "syncthing-%s.log" % name)
        self.process = None
        self.device_id = None
        self.version = None
        self.listen_port = None
        self.gui_port = None
        os.makedirs(self.home)

    def env(self):
        env = dict(os.environ)
        env.update(HOME=self.home, STNOUPGRADE="1", STNODEFAULTFOLDER="1", STNORESTART="1")
        # Straight to 127.0.0.1: no proxy in between.
        for key in ("STTRACE", "STGUIADDRESS", "STGUIAPIKEY", "all_proxy", "ALL_PROXY",
                    "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"):
            env.pop(key, None)
        return env

    def generate(self):
        try:
            done = subprocess.run(
                ["syncthing", "generate", "--home=" + self.config, "--no-default-folder"],
                env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                text=True, timeout=START_S)
        except (OSError, subprocess.SubprocessError) as e:
            raise Skip("syncthing cannot make its keys: %s" % e)
        if done.returncode != 0:
            raise Skip("syncthing cannot make its keys:\n" + done.stdout)
        try:
            root = ET.parse(os.path.join(self.config, "config.xml")).getroot()
            self.version = root.get("version")
            self.device_id = root.find("device").get("id")
        except (OSError, ET.ParseError, AttributeError) as e:
            raise Skip("syncthing made no configuration to start from: %s" % e)
        self.listen_port = free_port()
        self.gui_port = free_port()

    def write_config(self, folder_path, other):
        devices = "".join(
            '<device id="%s" name="%s" compression="metadata" introducer="false">'
            "<address>tcp://127.0.0.1:%d</address><paused>false</paused>"
            "<autoAcceptFolders>false</autoAcceptFolders></device>"
            % (d.device_id, d.name, d.listen_port) for d in (self, other))
        config = (
            '<configuration version="%s">'
            '<folder id="%s" label="journal" path="%s" type="sendreceive"'
            ' rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1"'
            ' ignorePerms="false" autoNormalize="true">'
            "<filesystemType>basic</filesystemType>"
            '<device id="%s"></device><device id="%s"></device>'
            '<minDiskFree unit="%%">0</minDiskFree>'
            "<versioning></versioning><maxConflicts>10</maxConflicts>"
            "<markerName>.stfolder</markerName><paused>false</paused>"
            "</folder>"
            "%s"
            '<gui enabled="true" tls="false"><address>127.0.0.1:%d</address>'
            "<apikey>%s</apikey></gui>"
            "<options>"
            "<listenAddress>tcp://127.0.0.1:%d</listenAddress>"
            "<globalAnnounceEnabled>false</globalAnnounceEnabled>"
            "<localAnnounceEnabled>false</localAnnounceEnabled>"
            "<relaysEnabled>false</relaysEnabled>"
            "<natEnabled>false</natEnabled>"
            "<urAccepted>-1</urAccepted>"
            "<autoUpgradeIntervalH>0</autoUpgradeIntervalH>"
            "<startBrowser>false</startBrowser>"
            "<crashReportingEnabled>false</crashReportingEnabled>"
            "<announceLANAddresses>false</announceLANAddresses>"
            "<reconnectionIntervalS>1</reconnectionIntervalS>"
            "<restartOnWakeup>false</restartOnWakeup>"
            "<setLowPriority>false</setLowPriority>"
            '<minHomeDiskFree unit="%%">0</minHomeDiskFree>'
            "</options>"
            "</configuration>\n"
        ) % (self.version, FOLDER_ID, xml_text(folder_path), self.device_id,
             other.device_id, devices, self.gui_port, API_KEY, self.listen_port)
        with open(os.path.join(self.config, "config.xml"), "w", encoding="utf-8") as f:
            f.write(config)

    def start(self):
        log_file = open(self.log_path, "w", encoding="utf-8")
        self.process = subprocess.Popen(
            ["syncthing", "serve", "--home=" + self.config, "--no-browser", "--no-restart",
             "--no-upgrade", "--no-default-folder"],
            env=self.env(), stdin=subprocess.DEVNULL, stdout=log_file,
            stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        log_file.close()

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def log_tail(self, lines=25):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def rest(self, method, path, timeout=10):
        request = urllib.request.Request(
            "http://127.0.0.1:%d%s" % (self.gui_port, path), method=method,
            headers={"X-API-Key": API_KEY})
        # Straight to 127.0.0.1, whatever proxy the environment names.
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(request, timeout=timeout) as response:
            body = response.read()
        return json.loads(body) if body.strip() else None

    def answers(self):
        if self.process.poll() is not None:
            raise Skip("syncthing %s stopped at start (exit %s):\n%s"
                       % (self.name, self.process.returncode, self.log_tail()))
        try:
            return self.rest("GET", "/rest/system/ping", timeout=2) is not None
        except (OSError, urllib.error.URLError, ValueError):
            return False

    def connected_to(self, other):
        connections = self.rest("GET", "/rest/system/connections")["connections"]
        return connections.get(other.device_id, {}).get("connected", False)

    def scan(self):
        self.rest("POST", "/rest/db/scan?folder=" + FOLDER_ID, timeout=SYNC_S)

    def in_sync(self):
        status = self.rest("GET", "/rest/db/status?folder=" + FOLDER_ID)
        return status.get("state") == "idle" and status.get("needTotalItems", 0) == 0


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


class Program:
    """A program folder of its own, with its journal in a folder beside it."""

    def __init__(self, name, root, cli, program_dir):
        self.name = name
        self.cli = cli
        self.home = os.path.join(root, "program-" + name)
        self.journal = os.path.join(root, "journal-" + name)
        self.trash = os.path.join(root, "data-" + name)
        os.makedirs(self.home)
        os.makedirs(self.journal)
        for part in PROGRAM_PARTS:
            source = os.path.join(program_dir, part)
            if os.path.isdir(source):
                shutil.copytree(source, os.path.join(self.home, part))
        self.database = os.path.join(self.journal, "database")

    def run(self, *arguments):
        env = dict(os.environ, XDG_DATA_HOME=self.trash)
        command = [self.cli, "--home", self.home] + list(arguments)
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, timeout=30)
        if done.returncode != 0:
            raise Failure("program %s: %s exited %d:\n%s"
                          % (self.name, " ".join(arguments), done.returncode, done.stderr))
        return done.stdout

    def deal(self, seed):
        """Saves a reading under the one name PERSON, SPREAD and NOW give."""
        question = os.path.join(self.home, "question.txt")
        with open(question, "w", encoding="utf-8") as f:
            f.write("Which way, take %d?\n" % seed)
        return self.run("deal", SPREAD, "--save", "--force", "--person", PERSON, "--now", NOW,
                        "--seed", str(seed), "--question", question)

    def listed(self):
        return self.run("list").splitlines()

    def conflicts(self):
        return [line.split("\t") for line in self.run("conflicts").splitlines()]

    def files(self):
        """The readings' files of the database as {name: bytes}."""
        found = {}
        if os.path.isdir(self.database):
            for name in os.listdir(self.database):
                path = os.path.join(self.database, name)
                # None: renamed or removed by Syncthing meanwhile.
                text = read_file(path) if os.path.isfile(path) else None
                if text is not None:
                    found[name] = text
        return found


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def sync_files(program):
    """The database's files without the partial files Syncthing writes while it pulls."""
    return {name: text for name, text in program.files().items()
            if not name.startswith((".syncthing.", "~syncthing~"))}


def run(cli, program_dir, root):
    if shutil.which("syncthing") is None:
        raise Skip("syncthing is not installed (scripts/setup --tests installs it)")
    if not os.path.isdir(os.path.join(program_dir, "cards")):
        raise Failure("no program data in " + program_dir)

    a = Program("A", root, cli, program_dir)
    b = Program("B", root, cli, program_dir)
    sa = Instance("A", root)
    sb = Instance("B", root)
    instances = (sa, sb)
    try:
        sa.generate()
        sb.generate()
        for instance, program, other in ((sa, a, sb), (sb, b, sa)):
            os.makedirs(os.path.join(program.journal, ".stfolder"))
            instance.write_config(program.journal, other)
            # The journal folder chosen as Save Options chooses it: marked.
            program.run("journal-folder", program.journal)
        sa.start()
        sb.start()
        started = time.monotonic()
        try:
            wait_for("the REST interfaces", START_S, lambda: sa.answers() and sb.answers())
        except Failure as e:
            raise Skip("syncthing does not answer on 127.0.0.1: %s\n%s\n%s"
                       % (e, sa.log_tail(), sb.log_tail()))
        try:
            wait_for("the connection", CONNECT_S,
                     lambda: sa.connected_to(sb) and sb.connected_to(sa), step=0.5)
        except Failure as e:
            raise Skip("the two instances do not connect on 127.0.0.1: %s\n%s\n%s"
                       % (e, sa.log_tail(), sb.log_tail()))
        log("both instances up and connected after %.1f s" % (time.monotonic() - started))

        # 1. A reading saved by A shows in B's list.
        step = time.monotonic()
        a.deal(1)
        saved = a.listed()
        if len(saved) != 1:
            raise Failure("A lists %r after one save" % saved)
        name = saved[0]
        file_name = name + ".srml"
        first = a.files()[file_name]
        sa.scan()
        wait_for("A's reading in B's list", SYNC_S, lambda: b.listed() == [name])
        if b.files().get(file_name) != first:
            raise Failure("B holds another text of %s than A saved" % file_name)
        wait_for("both folders in sync", SYNC_S, lambda: sa.in_sync() and sb.in_sync())
        log("A's reading %r reached B's list in %.1f s" % (name, time.monotonic() - step))

        # 2. The same reading changed on both sides while apart.
        step = time.monotonic()
        sa.rest("POST", "/rest/system/pause?device=" + sb.device_id)
        wait_for("the pause", SYNC_S,
                 lambda: not sa.connected_to(sb) and not sb.connected_to(sa))
        a.deal(2)
        # The two versions differ in time as they would on two computers.
        time.sleep(1.1)
        b.deal(3)
        versions = {a.files()[file_name], b.files()[file_name]}
        if len(versions) != 2 or first in versions:
            raise Failure("the three saves do not give three different readings")
        sa.scan()
        sb.scan()
        sa.rest("POST", "/rest/system/resume?device=" + sb.device_id)

        def copy_named():
            found = b.conflicts()
            return found if found and sync_files(a) == sync_files(b) else None

        found = wait_for("the conflict copy in B's conflicts", SYNC_S, copy_named)
        if len(found) != 1:
            raise Failure("B names %r as conflict copies, not one" % found)
        copy, original, tool = found[0]
        if original != name or tool != "Syncthing" or ".sync-conflict-" not in copy:
            raise Failure("B names the conflict copy %r" % found[0])
        files = sync_files(b)
        copy_file = copy + ".srml"
        if set(files) != {file_name, copy_file}:
            raise Failure("B's database holds %r" % sorted(files))
        if {files[file_name], files[copy_file]} != versions:
            raise Failure("the reading and its copy are not the two versions saved")
        if a.conflicts() != found:
            raise Failure("A names %r as conflict copies, B %r" % (a.conflicts(), found))
        log("the conflict copy %r shows on both sides in %.1f s" % (copy, time.monotonic() - step))

        # B keeps the copy; A ends with the copy's text in the reading's place.
        step = time.monotonic()
        kept = files[copy_file]
        let_go = files[file_name]
        b.run("resolve", copy, "--keep", "copy")
        if sync_files(b) != {file_name: kept}:
            raise Failure("after resolving B's database holds %r" % sorted(sync_files(b)))
        trashed = os.path.join(b.trash, "Trash", "files", file_name)
        if read_file(trashed) != let_go:
            raise Failure("the version let go is not in B's trash")
        sb.scan()
        wait_for("the resolution on A", SYNC_S,
                 lambda: sync_files(a) == {file_name: kept} and not a.conflicts()
                 and a.listed() == [name])
        wait_for("both folders in sync", SYNC_S, lambda: sa.in_sync() and sb.in_sync())
        if sync_files(a) != {file_name: kept}:
            raise Failure("A's database changed after the resolution arrived")
        log("B's resolution reached A in %.1f s" % (time.monotonic() - step))
        # Only readings travel: what a program keeps for itself stays in its
        # program folder, so the two computers never write the same other file.
        for program in (a, b):
            extra = set(os.listdir(program.journal)) - {"database", "diary", ".stfolder",
                                                        MARK}
            if extra:
                raise Failure("the journal of %s holds %r" % (program.name, sorted(extra)))

        # 3. A goes back to its program folder: the readings are copied there,
        # and the synced folder keeps every one of them, on both computers.
        step = time.monotonic()
        a.run("journal-folder", "--program-folder")
        if a.run("journal-folder").strip() != a.home:
            raise Failure("A's journal is not in its program folder")
        if a.listed() != [name]:
            raise Failure("A's program folder lists %r" % a.listed())
        sa.scan()
        # What Syncthing would carry across arrives within seconds: wait as
        # long as the first reading took, and then some.
        time.sleep(5)
        wait_for("both folders in sync", SYNC_S, lambda: sa.in_sync() and sb.in_sync())
        for program in (a, b):
            if sync_files(program) != {file_name: kept}:
                raise Failure("after A left it, the journal of %s holds %r"
                              % (program.name, sorted(sync_files(program))))
        if b.listed() != [name]:
            raise Failure("B lists %r after A left the synced folder" % b.listed())
        log("A went back to its program folder; both synced folders kept every reading "
            "(%.1f s)" % (time.monotonic() - step))
    except (Failure, Interrupted, OSError, subprocess.SubprocessError, ValueError):
        for instance in instances:
            if instance.process is not None:
                log("--- syncthing %s ---\n%s" % (instance.name, instance.log_tail()))
        raise
    finally:
        for instance in instances:
            instance.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cli, program_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])

    def out_of_time(*_):
        raise Interrupted("the whole test took longer than %d s" % WHOLE_TEST_S)

    def terminated(*_):
        raise Interrupted("terminated")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.alarm(WHOLE_TEST_S)
    started = time.monotonic()
    root = tempfile.mkdtemp(prefix="kestrava-sync.")
    try:
        run(cli, program_dir, root)
    except Skip as e:
        print("SKIPPED: %s" % e, flush=True)
        return SKIP
    except (Failure, Interrupted, OSError, subprocess.SubprocessError, ValueError) as e:
        print("FAIL: %s" % e, file=sys.stderr, flush=True)
        return 1
    finally:
        signal.alarm(0)
        shutil.rmtree(root, ignore_errors=True)
    print("two computers in sync: %.1f s in all" % (time.monotonic() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
