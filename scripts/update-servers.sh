# Sourced by test.sh: an FTPS and an HTTPS server on 127.0.0.1 serving one
# temporary folder, with a certificate made for the run. Exports the
# QD_TEST_UPDATE_* variables the download tests read (without them those tests
# are skipped) and QD_NETWORK_CA_FILE, which makes the network layer trust
# that certificate.

update_servers_start() {
    local python=/usr/bin/python3
    if ! "$python" -c 'import pyftpdlib, OpenSSL' 2>/dev/null || ! command -v openssl >/dev/null; then
        echo "pyftpdlib or openssl not found; download tests are skipped" >&2
        return 0
    fi
    UPDATE_SERVERS_DIR=$(mktemp -d /tmp/qd-update.XXXXXX)
    mkdir "$UPDATE_SERVERS_DIR/root"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
        -addext "subjectAltName=IP:127.0.0.1" \
        -keyout "$UPDATE_SERVERS_DIR/key.pem" -out "$UPDATE_SERVERS_DIR/cert.pem" 2>/dev/null
    local password
    password=$(openssl rand -hex 12)
    QD_UPDATE_SERVER_PASSWORD=$password "$python" "$(dirname "${BASH_SOURCE[0]}")/update-servers.py" --root "$UPDATE_SERVERS_DIR/root" \
        --cert "$UPDATE_SERVERS_DIR/cert.pem" --key "$UPDATE_SERVERS_DIR/key.pem" \
        --user qdtest --portfile "$UPDATE_SERVERS_DIR/ports" \
        >"$UPDATE_SERVERS_DIR/log" 2>&1 &
    UPDATE_SERVERS_PID=$!
    local i
    for i in $(seq 100); do
        [[ -f "$UPDATE_SERVERS_DIR/ports" ]] && break
        sleep 0.1
    done
    if [[ ! -f "$UPDATE_SERVERS_DIR/ports" ]]; then
        echo "update servers did not start; download tests are skipped" >&2
        cat "$UPDATE_SERVERS_DIR/log" >&2
        update_servers_stop
        return 0
    fi
    export QD_TEST_UPDATE_ROOT="$UPDATE_SERVERS_DIR/root"
    export QD_TEST_UPDATE_FTP_PORT=$(sed -n 's/^ftp=//p' "$UPDATE_SERVERS_DIR/ports")
    export QD_TEST_UPDATE_HTTPS_PORT=$(sed -n 's/^https=//p' "$UPDATE_SERVERS_DIR/ports")
    export QD_TEST_UPDATE_USER=qdtest QD_TEST_UPDATE_PASSWORD=$password
    export QD_NETWORK_CA_FILE="$UPDATE_SERVERS_DIR/cert.pem"
}

update_servers_stop() {
    [[ -n "${UPDATE_SERVERS_DIR:-}" ]] || return 0
    if [[ -n "${UPDATE_SERVERS_PID:-}" ]]; then
        kill "$UPDATE_SERVERS_PID" 2>/dev/null || true
        wait "$UPDATE_SERVERS_PID" 2>/dev/null || true
    fi
    rm -rf "$UPDATE_SERVERS_DIR"
    UPDATE_SERVERS_DIR= UPDATE_SERVERS_PID=
}
