#!/usr/bin/env python3
"""Serves a built site (build-web/site unless given) on the loopback address only."""

import functools
import http.server
import sys

HOST = "127.0.0.1"


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".woff2": "font/woff2",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
    }


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = functools.partial(Handler, directory=root)
    with http.server.ThreadingHTTPServer((HOST, port), handler) as server:
        base = f"http://{HOST}:{port}/"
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
