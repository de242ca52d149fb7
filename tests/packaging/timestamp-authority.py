#!/usr/bin/env python3
"""A timestamp authority for the signing tests: answers RFC 3161 requests posted over HTTP on
127.0.0.1 with OpenSSL's `ts -reply`, so that signing goes through the same configured address
(TRIVELL_TIMESTAMP_URL) as with a certificate authority's server.

    timestamp-authority.py CONFIG CERTIFICATE KEY PORT_FILE

It listens on a port the system picks, writes the port into PORT_FILE, and serves until ended."""
import http.server
import subprocess
import sys
import tempfile
from pathlib import Path

config, certificate, key, port_file = sys.argv[1:5]


class TimestampHandler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory() as work:
            query_file = Path(work, "query")
            reply_file = Path(work, "reply")
            query_file.write_bytes(query)
            made = subprocess.run(
                ["openssl", "ts", "-reply", "-config", config, "-queryfile", query_file,
                 "-signer", certificate, "-inkey", key, "-out", reply_file],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
            if made.returncode != 0:
                self.send_error(500, made.stderr.decode(errors="replace").strip())
                return
            reply = reply_file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), TimestampHandler)
Path(port_file + ".new").write_text(str(server.server_address[1]))
Path(port_file + ".new").rename(port_file)
server.serve_forever()
