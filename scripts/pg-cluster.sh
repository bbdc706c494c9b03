# Sourced by test.sh: a PostgreSQL cluster in a temporary folder, reachable
# through a socket in that folder and on 127.0.0.1. Exports the QD_TEST_PG*
# variables the database tests read; without them those tests are skipped.

pg_cluster_start() {
    local bindir
    bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
    if [[ -z "$bindir" ]]; then
        echo "PostgreSQL not found; server database tests are skipped" >&2
        return 0
    fi
    PG_CLUSTER_DIR=$(mktemp -d /tmp/qd-pg.XXXXXX)
    chmod 755 "$PG_CLUSTER_DIR"
    local run=()
    if [[ $(id -u) -eq 0 ]]; then
        chown postgres "$PG_CLUSTER_DIR"
        run=(runuser -u postgres --)
    fi
    PG_CLUSTER_BIN=$bindir
    PG_CLUSTER_RUN=("${run[@]}")
    "${run[@]}" "$bindir/initdb" -D "$PG_CLUSTER_DIR/data" -U qdtest -A trust >/dev/null
    # A random port can be taken by another run on the same machine: try a few.
    local port attempt
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 20000))
        if "${run[@]}" "$bindir/pg_ctl" -D "$PG_CLUSTER_DIR/data" -l "$PG_CLUSTER_DIR/log" -w \
            -o "-k $PG_CLUSTER_DIR -p $port -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null; then
            break
        fi
        [[ $attempt -lt 5 ]] || return 1
    done
    export QD_TEST_PGHOST=127.0.0.1 QD_TEST_PGPORT=$port QD_TEST_PGUSER=qdtest
}

pg_cluster_stop() {
    [[ -n "${PG_CLUSTER_DIR:-}" ]] || return 0
    "${PG_CLUSTER_RUN[@]}" "$PG_CLUSTER_BIN/pg_ctl" -D "$PG_CLUSTER_DIR/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$PG_CLUSTER_DIR"
    PG_CLUSTER_DIR=
}
