# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end scripts of festin-contactos against CalDAV and
# CardDAV servers (sourced after comun.bash and preparar): a home with a
# private ~/.netrc, Radicale (htpasswd user, plain HTTP or TLS with a
# certificate made here) and Xandikos on free loopback ports, the broken
# servers and proxy of servidor_roto.py, and the command run with its output
# kept.
#
#   dav_preparar "$1"                   # HOME, .netrc, the command in $DIR
#   radicale_arrancar cal [tls]         # sets PUERTO; https with $DIR/cert.pem
#   roto_arrancar proxy "$PUERTO" "$DIR/registro"   # sets PUERTO_ROTO
#   dav publicar "http://127.0.0.1:$PUERTO/" --datos "$DATOS"
#   termina "first publish" 0 "Cambios: 3 nuevos, 0 reemplazados, 0 borrados"

USUARIO=ana
# A password to look for in every output: it must never be there.
CLAVE="Rq7-secreta-8841"
SERVIDORES=()

# dav_preparar <Festin>: festin-contactos from beside the program into $DIR.
dav_preparar() {
  fuera_de_subshell dav_preparar
  local comando
  comando="$(dirname "$1")/festin-contactos"
  [ -x "$comando" ] || falla "festin-contactos is not beside $1"
  cp "$comando" "$DIR/festin-contactos"
  export HOME="$DIR/casa"
  mkdir -m 700 "$HOME"
  netrc_escribir "$CLAVE"
  trap 'servidores_parar; limpiar' EXIT
}

# netrc_escribir <password>: ~/.netrc for both loopback names, mode 600.
netrc_escribir() {
  (umask 077 && printf 'machine 127.0.0.1 login %s password %s\nmachine localhost login %s password %s\n' \
    "$USUARIO" "$1" "$USUARIO" "$1" >"$HOME/.netrc")
}

servidores_parar() {
  local pid
  for pid in "${SERVIDORES[@]}"; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  SERVIDORES=()
}

puerto_libre() {
  "$PYTHON" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# esperar_puerto <port> <pid>: until something listens there (10 s).
esperar_puerto() {
  local _
  for _ in $(seq 100); do
    "$PYTHON" -c "import socket; socket.create_connection(('127.0.0.1', $1), 1)" 2>/dev/null && return 0
    kill -0 "$2" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# certificado: $DIR/cert.pem and its key for localhost and 127.0.0.1, once;
# valid for years, as scripts move today forward.
certificado() {
  [ -f "$DIR/cert.pem" ] && return 0
  openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=localhost \
    -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
    -keyout "$DIR/clave.pem" -out "$DIR/cert.pem" >/dev/null 2>&1 || falla "openssl could not make a certificate"
}

# radicale_arrancar <name> [tls]: Radicale with the user of .netrc (an
# htpasswd file, MD5-APR1) in $DIR/<name>; sets PUERTO and RADICALE_PID.
radicale_arrancar() {
  fuera_de_subshell radicale_arrancar
  local nombre=$1 tls=${2:-} raiz="$DIR/$1"
  mkdir -p "$raiz"
  printf '%s:%s\n' "$USUARIO" "$(printf '%s' "$CLAVE" | openssl passwd -apr1 -stdin)" >"$raiz/usuarios"
  PUERTO=$(puerto_libre)
  {
    printf '[server]\nhosts = 127.0.0.1:%s\n' "$PUERTO"
    if [ -n "$tls" ]; then
      certificado
      printf 'ssl = True\ncertificate = %s\nkey = %s\n' "$DIR/cert.pem" "$DIR/clave.pem"
    fi
    printf '[auth]\ntype = htpasswd\nhtpasswd_filename = %s\nhtpasswd_encryption = md5\n' "$raiz/usuarios"
    printf '[rights]\ntype = owner_only\n'
    printf '[storage]\nfilesystem_folder = %s/colecciones\n[logging]\nlevel = warning\n' "$raiz"
  } >"$raiz/config"
  radicale --config "$raiz/config" >"$raiz/log" 2>&1 &
  RADICALE_PID=$!
  SERVIDORES+=("$RADICALE_PID")
  esperar_puerto "$PUERTO" "$RADICALE_PID" || falla "Radicale did not start: $(cat "$raiz/log")"
}

# xandikos_arrancar <name>: Xandikos with its default calendar and address
# book (it leaves users to a proxy in front of it); sets PUERTO.
xandikos_arrancar() {
  fuera_de_subshell xandikos_arrancar
  local raiz="$DIR/$1"
  PUERTO=$(puerto_libre)
  xandikos -d "$raiz" -l 127.0.0.1 -p "$PUERTO" --defaults >"$DIR/$1.log" 2>&1 &
  SERVIDORES+=("$!")
  esperar_puerto "$PUERTO" "$!" || falla "Xandikos did not start: $(cat "$DIR/$1.log")"
}

# esperar_archivo <file>: until a server of ours wrote its ports there (10 s).
esperar_archivo() {
  local _
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# roto_arrancar <mode> [arguments]: servidor_roto.py; sets PUERTO_ROTO and ROTO_PID.
roto_arrancar() {
  fuera_de_subshell roto_arrancar
  rm -f "$DIR/puerto_roto"
  "$PYTHON" "$E2E_LIB/servidor_roto.py" "$DIR/puerto_roto" "$@" 2>>"$DIR/roto.log" &
  ROTO_PID=$!
  SERVIDORES+=("$ROTO_PID")
  esperar_archivo "$DIR/puerto_roto" && PUERTO_ROTO=$(cat "$DIR/puerto_roto") ||
    falla "servidor_roto.py $1 did not start"
}

roto_parar() {
  kill "$ROTO_PID" 2>/dev/null
  wait "$ROTO_PID" 2>/dev/null
}

# cliente <curl arguments...>: the test's own requests, with the user of
# .netrc; prints the body and the status code last.
cliente() {
  curl -s --netrc-file "$HOME/.netrc" --cacert "$DIR/cert.pem" -w '\n%{http_code}' "$@" 2>/dev/null
}

# dav <arguments...>: runs the command from $DIR (or $DONDE) with no keyring (unless
# LLAVERO=1) and no display; sets SALIDA (both streams) and ESTADO, and keeps
# everything it printed in $DIR/salidas for the password check.
dav() {
  if [ "${LLAVERO:-0}" = 1 ]; then
    SALIDA=$(cd "${DONDE:-$DIR}" && env -u DISPLAY "$DIR/festin-contactos" "$@" 2>&1 </dev/null)
  else
    SALIDA=$(cd "${DONDE:-$DIR}" && env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS "$DIR/festin-contactos" "$@" 2>&1 </dev/null)
  fi
  ESTADO=$?
  printf '%s\n' "$SALIDA" >>"$DIR/salidas"
}

# sin_clave: the password is in no output, nor in any file of $DIR but the
# .netrc and the servers' own.
sin_clave() {
  local donde
  donde=$(grep -rlF -- "$CLAVE" "$DIR" 2>/dev/null | grep -v -e "^$HOME/.netrc$" -e "^$HOME/.local/share/keyrings/" || true)
  [ -z "$donde" ] || falla "the password is in $donde"
}

# nada_fuera <case>: a real server's listing had nothing outside its
# collection, and no ETag that was refused.
nada_fuera() {
  ! grep -qE '^(Fuera del calendario|Fuera de la libreta|Sin una ETag válida)' <<<"$SALIDA" ||
    falla "$1: a real server's member was taken for something outside: $SALIDA"
}

# escrituras <log>: the writes the proxy forwarded (PUT, DELETE), one a line.
escrituras() {
  grep -cE '^(PUT|DELETE) ' "$1" 2>/dev/null || true
}
