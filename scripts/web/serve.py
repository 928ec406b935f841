#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves the web build on 127.0.0.1, with the network-time endpoint of the same origin.

  serve.py [--port PORT] [--port-file FILE] DIR

Files with a .gz copy beside them go gzip-encoded to browsers that accept it. GET /time answers 204 with the server's Date header, never cached (the game's network clock reads
the Date header; a cached answer would carry an old one). Everything else is DIR's files. With
--port 0 the system picks a free port, written to --port-file for the caller.
"""
import argparse
import functools
import http.server
import io
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html; charset=utf-8"}

    def end_headers(self):
        # A build changes under the same names: the browser asks again each time.
        self.send_header("Cache-Control", "no-store" if self.path.startswith("/time") else "no-cache")
        super().end_headers()

    def send_head(self):
        # A file's gzip copy beside it (scripts/web.sh makes them) goes to a browser that takes it, as
        # a web server's precompressed files do.
        path = self.translate_path(self.path)
        gz = path + ".gz"
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz) and os.path.isfile(path):
            with open(gz, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return io.BytesIO(body)
        return super().send_head()

    def do_GET(self):
        if self.path == "/time" or self.path.startswith("/time?"):
            self.send_response(204)  # send_response adds the Date header
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--port-file")
    ap.add_argument("--quiet", action="store_true")
    ap.add_argument("dir")
    a = ap.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), functools.partial(Handler, directory=a.dir))
    server.quiet = a.quiet
    if a.port_file:
        with open(a.port_file, "w") as f:
            f.write(str(server.server_address[1]))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
