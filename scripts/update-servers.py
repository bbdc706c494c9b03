#!/usr/bin/python3
# Local update servers for the tests and the benchmark: an FTPS server
# (explicit TLS, required on control and data connections) and an HTTPS
# server, both on 127.0.0.1, serving one folder with a certificate made for
# the run. Writes "ftp=<port>" and "https=<port>" lines to the port file once
# both listen.
import argparse
import os
import http.server
import ssl
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class DataHandler(TLS_DTPHandler):
    # libcurl starts the data connection's TLS handshake as soon as it
    # connects, before it sends RETR; the stock handler takes an early
    # readable data socket for a dropped one and closes it.
    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


class QuietHttp(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--cert", required=True)
    ap.add_argument("--key", required=True)
    ap.add_argument("--user", required=True)
    ap.add_argument("--portfile", required=True)
    a = ap.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(a.user, os.environ["QD_UPDATE_SERVER_PASSWORD"], a.root, perm="elr")
    TLS_FTPHandler.certfile = a.cert
    TLS_FTPHandler.keyfile = a.key
    TLS_FTPHandler.tls_control_required = True
    TLS_FTPHandler.tls_data_required = True
    TLS_FTPHandler.authorizer = authorizer
    TLS_FTPHandler.dtp_handler = DataHandler
    TLS_FTPHandler.banner = "ready"
    import logging
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
    ftp = FTPServer(("127.0.0.1", 0), TLS_FTPHandler)
    ftp_port = ftp.socket.getsockname()[1]

    handler = lambda *args, **kw: QuietHttp(*args, directory=a.root, **kw)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(a.cert, a.key)
    httpd.socket = ctx.wrap_socket(httpd.socket, server_side=True)
    https_port = httpd.socket.getsockname()[1]
    threading.Thread(target=httpd.serve_forever, daemon=True).start()

    with open(a.portfile + ".tmp", "w") as f:
        f.write("ftp=%d\nhttps=%d\n" % (ftp_port, https_port))
    os.rename(a.portfile + ".tmp", a.portfile)
    ftp.serve_forever(handle_exit=True)


if __name__ == "__main__":
    sys.exit(main())
