#!/usr/bin/env python3
"""Serves a built site (build-web/site unless given) on the loopback address only.

  serve-web.py [SITE [PORT]]     PORT 0 takes any free port; the address is printed first.

As a production server should: each text file in the encoding the request accepts, from the
copies the build compressed beside it (NAME.br, NAME.gz); the files whose names change with
their content cached for a year, the pages, manifests and service worker checked on every use;
validators for a check that finds the file unchanged. Only the site's own files are served:
nothing outside its folder, no hidden files, no listings, not the compressed copies by name.
"""

import email.utils
import http.server
import os
import re
import sys
import urllib.parse

HOST = "127.0.0.1"

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".woff2": "font/woff2",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".txt": "text/plain; charset=utf-8",
}

# The copies beside a file, in the order they are preferred (brotli is the smaller).
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))

# NAME.<16 hex digits of its content's digest>.EXT, as the build names every file that no one
# addresses by name: a new content is a new name, so a copy never needs checking.
HASHED = re.compile(r"\.[0-9a-f]{16}\.[A-Za-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
CHECKED = "no-cache"


def accepted(header):
    """The codings an Accept-Encoding header allows, by name, with their weights."""
    weights = {}
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        name = name.strip().lower()
        if not name:
            continue
        weight = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        weights[name] = weight
    return weights


def choose(header, available):
    """The coding to send, of the available ones (in the order preferred), or None for the file
    itself: the first the request allows with a weight above 0, by name or by '*'."""
    weights = accepted(header)
    for coding in available:
        if weights.get(coding, weights.get("*", 0.0)) > 0:
            return coding
    return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    root = ""

    def version_string(self):
        return "subnet-site"

    def do_GET(self):
        self.respond(body=True)

    def do_HEAD(self):
        self.respond(body=False)

    def resolve(self):
        """The file the request names, or (status, location) when it names none of the site's."""
        path = urllib.parse.urlsplit(self.path).path
        try:
            path = urllib.parse.unquote(path, errors="strict")
        except UnicodeDecodeError:
            return None, (400, None)
        if not path.startswith("/") or "\0" in path or "\\" in path:
            return None, (400, None)
        parts = path.split("/")[1:]
        # No step up, no hidden file, and no compressed copy asked for by its own name.
        if any(p == ".." or p.startswith(".") for p in parts):
            return None, (404, None)
        if parts and parts[-1].endswith(tuple(suffix for _, suffix in ENCODINGS)):
            return None, (404, None)
        if parts and parts[-1] == "":
            parts[-1] = "index.html"
        file = os.path.realpath(os.path.join(self.root, *parts))
        # Links may not lead out of the site either.
        if not file.startswith(self.root + os.sep):
            return None, (404, None)
        if os.path.isdir(file):
            query = urllib.parse.urlsplit(self.path).query
            return None, (301, urllib.parse.quote(path + "/") + ("?" + query if query else ""))
        if not os.path.isfile(file):
            return None, (404, None)
        return file, None

    def respond(self, body):
        file, refused = self.resolve()
        if refused:
            status, location = refused
            if status == 301:
                self.send_response(301)
                self.send_header("Location", location)
                self.send_header("Content-Length", "0")
                self.end_headers()
            else:
                self.send_error(status)
            return
        available = [(coding, file + suffix) for coding, suffix in ENCODINGS if os.path.isfile(file + suffix)]
        coding = choose(self.headers.get("Accept-Encoding"), [c for c, _ in available])
        sent = dict(available)[coding] if coding else file
        try:
            handle = open(sent, "rb")
        except OSError:
            self.send_error(404)
            return
        with handle:
            info = os.fstat(handle.fileno())
            tag = '"%x-%x%s"' % (info.st_size, info.st_mtime_ns, "-" + coding if coding else "")
            headers = {
                "Content-Type": TYPES.get(os.path.splitext(file)[1].lower(), "application/octet-stream"),
                "Cache-Control": IMMUTABLE if HASHED.search(os.path.basename(file)) else CHECKED,
                "ETag": tag,
                "Last-Modified": email.utils.formatdate(info.st_mtime, usegmt=True),
                "X-Content-Type-Options": "nosniff",
            }
            if available:
                headers["Vary"] = "Accept-Encoding"
            if coding:
                headers["Content-Encoding"] = coding
            if self.unchanged(tag, info.st_mtime):
                self.send_response(304)
                for name in ("Cache-Control", "ETag", "Last-Modified", "Vary"):
                    if name in headers:
                        self.send_header(name, headers[name])
                self.end_headers()
                return
            self.send_response(200)
            for name, value in headers.items():
                self.send_header(name, value)
            self.send_header("Content-Length", str(info.st_size))
            self.end_headers()
            if body:
                while chunk := handle.read(1 << 16):
                    self.wfile.write(chunk)

    def unchanged(self, tag, mtime):
        """Whether the request's validators say it has this very file already."""
        match = self.headers.get("If-None-Match")
        if match is not None:
            return match.strip() == "*" or tag in (t.strip().removeprefix("W/") for t in match.split(","))
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isdir(root):
        sys.exit(f"no site at {root}: build it first (make web)")
    handler = type("SiteHandler", (Handler,), {"root": os.path.realpath(root)})
    with http.server.ThreadingHTTPServer((HOST, port), handler) as server:
        base = f"http://{HOST}:{server.server_address[1]}/"
        print(f"Serving {root} on {base} (loopback only)")
        print(f"  index:             {base}index.html")
        print(f"  tabbed calculator: {base}subnet.html")
        print(f"  slider calculator: {base}slider.html")
        sys.stdout.flush()
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
