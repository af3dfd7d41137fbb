#!/usr/bin/env bash
# The terminal survives whatever ends or disturbs the program, in a real
# terminal (tmux):
# - SIGINT, SIGTERM and SIGHUP while the game reads the from field, and while a
#   tone plays (a wrong entry's 220 Hz tone through a paced ALSA device), leave
#   the terminal in its normal modes and end with the signal's status;
# - standard input closed while the game waits ends it within a second;
# - a window shrunk below 40x25 shows the message and, enlarged again, the
#   same screen as before;
# - ten seconds idle at the from field use under 0.05 s of CPU time.
set -euo pipefail

vemo="${VEMO_BINARY_DIR:?}/vemo"
[ -x "$vemo" ] || { echo "no program at $vemo"; exit 1; }
command -v tmux >/dev/null || { echo "tmux is needed"; exit 1; }

work="$(mktemp -d)"
export TMUX_TMPDIR="$work"   # a tmux server of our own
session="robust_$$"
reader=""
cleanup() {
  [ -n "$reader" ] && kill "$reader" 2>/dev/null || true
  tmux kill-server 2>/dev/null || true
  # processes of the killed server may still be writing there
  for _ in 1 2 3 4 5 6 7 8 9 10; do rm -rf "$work" 2>/dev/null && break; sleep 0.2; done; true
}
trap cleanup EXIT

screen() { tmux capture-pane -p -t "$1"; }
fail() { echo "FAIL: $1"; [ -n "${2:-}" ] && { echo "--- screen ---"; screen "$2" || true; }; exit 1; }
wait_for() {  # pane text [tenths of a second]
  for _ in $(seq 1 "${3:-100}"); do
    screen "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "'$2' never appeared" "$1"
}

# Starts the program in a window of its own; when it ends, its exit status and
# the terminal's modes are written down. Extra words go to the shell line.
start() {
  local name="$1" cols="$2" rows="$3"; shift 3
  cat > "$work/$name.sh" <<SCRIPT
trap 'true' INT HUP TERM
cd "$work"
$* sh -c 'echo \$\$ > "\$0"; exec "\$@"' "$work/$name.pid" "$vemo" --seed 11 ; echo \$? > "$work/$name.exit"
date +%s.%N > "$work/$name.ended"
stty -a > "$work/$name.stty" 2>&1
echo AFTER-VEMO
sleep 120
SCRIPT
  if tmux has-session -t "$session" 2>/dev/null; then
    tmux new-window -d -t "$session" -n "$name" "bash $work/$name.sh"
  else
    tmux new-session -d -s "$session" -n "$name" -x "$cols" -y "$rows" "bash $work/$name.sh"
  fi
  tmux resize-window -t "$session:$name" -x "$cols" -y "$rows" 2>/dev/null || true
  for _ in $(seq 1 50); do [ -s "$work/$name.pid" ] && break; sleep 0.1; done
}
pid_of() { cat "$work/$1.pid"; }

# Waits (up to `tenths`) for the program to end with `status`; the terminal
# must be back in its normal modes.
ended_with() {
  local name="$1" status="$2" tenths="${3:-50}"
  for _ in $(seq 1 "$tenths"); do [ -s "$work/$name.exit" ] && break; sleep 0.1; done
  [ -s "$work/$name.exit" ] || fail "$name did not end" "$session:$name"
  [ "$(cat "$work/$name.exit")" = "$status" ] || fail "$name ended with status $(cat "$work/$name.exit"), wanted $status"
  for _ in $(seq 1 20); do [ -s "$work/$name.stty" ] && break; sleep 0.1; done
  for mode in icanon echo icrnl opost isig; do
    grep -qE "(^| )$mode( |;|\$)" "$work/$name.stty" || { cat "$work/$name.stty"; fail "$name left the terminal without $mode"; }
  done
  wait_for "$session:$name" AFTER-VEMO
  # no curses screen is left: the shell's line stands alone, the board is gone
  screen "$session:$name" | grep -qF "BAR" && fail "$name left the board on the screen" "$session:$name"
  true
}

# From the title screen to the human's from field ("von :" on board row 23).
to_from_field() {
  local pane="$session:$1"
  wait_for "$pane" "V E M O"
  tmux send-keys -t "$pane" x
  wait_for "$pane" "Spieler 167"
  for _ in $(seq 1 60); do
    screen "$pane" | grep -q "von :" && return 0
    tmux send-keys -t "$pane" Space
    sleep 0.2
  done
  fail "the human's from field never came" "$pane"
}

# --- signals while the from field is read -----------------------------------------
for sig in INT:130 TERM:143 HUP:129; do
  name="wait_${sig%%:*}"
  start "$name" 80 30
  to_from_field "$name"
  kill -"${sig%%:*}" "$(pid_of "$name")"
  ended_with "$name" "${sig##*:}"
done

# --- signals while a tone plays ---------------------------------------------------
# The sound device is an ALSA file plugin on a FIFO whose reader takes 22050
# bytes per second (a quarter of the real rate): the tone of a wrong entry
# blocks the program for about three seconds.
if ldd "$vemo" | grep -q libasound; then
  mkfifo "$work/sound.fifo"
  cat > "$work/asound.conf" <<CONF
pcm.robust_null { type null }
pcm.!default { type file; slave.pcm "robust_null"; file "$work/sound.fifo"; format "raw" }
CONF
  for sig in INT:130 TERM:143 HUP:129; do
    name="tune_${sig%%:*}"
    python3 - "$work/sound.fifo" "$work/$name.sound" <<'PY' &
import fcntl, sys, time
with open(sys.argv[1], "rb", buffering=0) as f:
    try:
        fcntl.fcntl(f.fileno(), 1031, 4096)  # F_SETPIPE_SZ: a small pipe, so the writer waits
    except OSError:
        pass
    total = 0
    while True:
        b = f.read(2205)
        if not b:
            break
        total += len(b)
        open(sys.argv[2], "w").write(str(total))
        time.sleep(0.1)
PY
    reader=$!
    start "$name" 80 30 "ALSA_CONFIG_PATH=$work/asound.conf"
    to_from_field "$name"
    before="$(cat "$work/$name.sound" 2>/dev/null || echo 0)"
    tmux send-keys -t "$session:$name" 9 9 Enter   # a wrong entry: its tone
    sleep 0.8
    after="$(cat "$work/$name.sound" 2>/dev/null || echo 0)"
    [ "$((after - before))" -gt 4000 ] || fail "the tone did not play (sound bytes $before -> $after)" "$session:$name"
    [ -s "$work/$name.exit" ] && fail "$name ended before the signal"
    kill -"${sig%%:*}" "$(pid_of "$name")"
    # The tone is played to its end (at most 3.5 s here), then the program ends.
    ended_with "$name" "${sig##*:}" 60
    kill "$reader" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true
    reader=""
  done
else
  echo "skipped: signals during a tone (the program has no ALSA output)"
fi

# --- standard input closed while the program waits ------------------------------
# Standard input is the terminal of another window (the program's own window
# stays its screen and controlling terminal); that window is closed while the
# title screen waits for a key. From the close to the end of the program must
# take under a second.
tmux new-window -d -t "$session" -n keys "tty > '$work/keys.tty'; sleep 120"
for _ in $(seq 1 50); do [ -s "$work/keys.tty" ] && break; sleep 0.1; done
[ -s "$work/keys.tty" ] || fail "the keys window has no terminal"
start eof 80 30 "< $(cat "$work/keys.tty")"
wait_for "$session:eof" "V E M O"
sleep 0.3
date +%s.%N > "$work/eof.closed"
tmux kill-window -t "$session:keys"
for _ in $(seq 1 50); do [ -s "$work/eof.ended" ] && break; sleep 0.1; done
[ -s "$work/eof.ended" ] || fail "the program did not end when its input was closed" "$session:eof"
delay=$(awk -v a="$(cat "$work/eof.closed")" -v b="$(cat "$work/eof.ended")" 'BEGIN { printf "%.3f", b - a }')
echo "input closed -> program ended: $delay s"
awk -v d="$delay" 'BEGIN { exit !(d < 1.0) }' || fail "the program took $delay s to end after its input was closed"
ended_with eof 0

# --- a resize below 40x25 and back, during a game --------------------------------
start resize 80 30
to_from_field resize
pane="$session:resize"
sleep 0.3
screen "$pane" > "$work/resize.before"
for size in "39 30" "80 24" "20 10"; do
  tmux resize-window -t "$pane" -x "${size% *}" -y "${size#* }"
  wait_for "$pane" "Das Terminal ist"
  tmux resize-window -t "$pane" -x 80 -y 30
  sleep 0.5
  screen "$pane" > "$work/resize.after"
  diff "$work/resize.before" "$work/resize.after" > "$work/resize.diff" ||
    { cat "$work/resize.diff"; fail "after shrinking to ${size/ /x} and back the screen differs"; }
done
# exactly 40x25 is big enough: the board, not the message
tmux resize-window -t "$pane" -x 40 -y 25
sleep 0.5
screen "$pane" | grep -qF "zu klein" && fail "40x25 is reported as too small" "$pane"
screen "$pane" | grep -qF "BAR" || fail "no board at 40x25" "$pane"
tmux resize-window -t "$pane" -x 80 -y 30
sleep 0.5
screen "$pane" > "$work/resize.after"
diff "$work/resize.before" "$work/resize.after" > /dev/null || fail "after 40x25 and back the screen differs" "$pane"
# the game goes on: a wrong entry is answered
tmux send-keys -t "$pane" 9 9 Enter
wait_for "$pane" "Falsche Eingabe !"

# --- idle at the from field: no CPU time -----------------------------------------
start idle 80 30
to_from_field idle
pid="$(pid_of idle)"
hz="$(getconf CLK_TCK)"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before="$(ticks)"; sleep 10; after="$(ticks)"
used=$(awk -v t="$((after - before))" -v hz="$hz" 'BEGIN { printf "%.3f", t / hz }')
echo "CPU time in 10 s idle at the from field: $used s"
awk -v u="$used" 'BEGIN { exit !(u < 0.05) }' || fail "$used s of CPU time in 10 s of idling"

echo "e2e robust_terminal: ok"
