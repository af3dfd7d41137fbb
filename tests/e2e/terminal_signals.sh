#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Signals in a real terminal (tmux):
# - Ctrl-\ (SIGQUIT) at the from field restores the terminal as SIGINT does
#   and ends with the signal's status, without a core file;
# - SIGINT, SIGTERM, SIGHUP and SIGQUIT that the program was started with
#   ignored (as nohup does for SIGHUP) stay ignored: the game goes on;
# - each of them during a tone (a wrong entry's, through a paced ALSA
#   device) stops the sound at once and ends the program within 0.1 s.
set -euo pipefail
source "$(dirname "$0")/lib/terminal.sh"

# --- Ctrl-\ -----------------------------------------------------------------------
start quit 80 30 "ulimit -c unlimited 2> /dev/null || true"
to_from_field quit
tmux send-keys -t "$session:quit" 'C-\'
ended_with quit 131
compgen -G "$work/core*" > /dev/null && fail "Ctrl-\\ left a core file"

# --- signals ignored from the start ---------------------------------------------
start ignored 80 30 "trap '' INT TERM HUP QUIT"
to_from_field ignored
for sig in INT TERM HUP QUIT; do
  kill -"$sig" "$(pid_of ignored)"
  sleep 0.3
  kill -0 "$(pid_of ignored)" 2> /dev/null || fail "the ignored SIG$sig ended the program"
done
tmux send-keys -t "$session:ignored" 9 9 Enter   # the game still answers
wait_for ignored "Falsche Eingabe !"
kill -KILL "$(pid_of ignored)"

# --- signals during a tone ----------------------------------------------------------
# The sound device is an ALSA file plugin on a FIFO whose reader takes 22050
# bytes per second (a quarter of the real rate): the tone of a wrong entry
# (72 kB) would take about three seconds. When the sound is dropped the file
# plugin still writes out what it holds (100 ms, 8820 bytes), where a real
# device drops it at once: so from the signal on the reader takes everything
# without pacing, and what reaches it after the signal must be no more than
# that buffer, the pipe and the pieces in progress (under 20000 bytes), far
# less than the rest of the tone (over 60000).
if ! ldd "$vemo" | grep -q libasound; then
  echo "skipped: signals during a tone (the program has no ALSA output)"
  echo "e2e terminal_signals: ok"
  exit 0
fi
mkfifo "$work/sound.fifo"
cat > "$work/asound.conf" << CONF
pcm.paced_null { type null }
pcm.!default { type file; slave.pcm "paced_null"; file "$work/sound.fifo"; format "raw" }
CONF
# The count of bytes read so far, rewritten whole (a new file renamed over the
# old one, so a reader never sees it empty).
cat > "$work/reader.py" << 'PY'
import fcntl, os, sys, time
with open(sys.argv[1], "rb", buffering=0) as f:
    try:
        fcntl.fcntl(f.fileno(), 1031, 4096)  # F_SETPIPE_SZ: a small pipe, so the writer waits
    except OSError:
        pass
    total = 0
    fast = sys.argv[2] + ".fast"
    while True:
        b = f.read(2205)
        if not b:
            break
        total += len(b)
        with open(sys.argv[2] + ".new", "w") as out:
            out.write(str(total))
        os.replace(sys.argv[2] + ".new", sys.argv[2])
        for _ in range(10):  # 0.1 s, unless the signal has been sent
            if os.path.exists(fast):
                break
            time.sleep(0.01)
PY
sound_bytes() { cat "$work/$1.sound" 2> /dev/null || echo 0; }

for sig in INT:130 TERM:143 HUP:129 QUIT:131; do
  name="tone_${sig%%:*}"
  python3 "$work/reader.py" "$work/sound.fifo" "$work/$name.sound" &
  reader=$!
  trap '[ -n "$reader" ] && kill "$reader" 2> /dev/null; cleanup_terminal' EXIT
  start "$name" 80 30 "export ALSA_CONFIG_PATH=$work/asound.conf"
  to_from_field "$name"
  before="$(sound_bytes "$name")"
  tmux send-keys -t "$session:$name" 9 9 Enter   # a wrong entry: its tone
  playing=""
  for _ in $(seq 1 50); do
    [ "$(( $(sound_bytes "$name") - before ))" -gt 4000 ] && { playing=1; break; }
    sleep 0.1
  done
  [ -n "$playing" ] || fail "the tone did not play (sound bytes $before -> $(sound_bytes "$name"))" "$name"
  [ -e "$work/$name.ended" ] && fail "$name ended before the signal"
  at_signal="$(sound_bytes "$name")"
  sent="$(now)"
  kill -"${sig%%:*}" "$(pid_of "$name")"
  touch "$work/$name.sound.fast"
  ended_with "$name" "${sig##*:}"
  wait "$reader" 2> /dev/null || true   # the program closed the device: the reader has all
  reader=""
  rest=$(( $(sound_bytes "$name") - at_signal ))
  echo "SIG${sig%%:*} during the tone: $rest sound bytes after the signal"
  [ "$rest" -lt 20000 ] || fail "SIG${sig%%:*} during the tone: the sound went on ($rest bytes after the signal)"
  delay=$(awk -v a="$sent" -v b="$(cat "$work/$name.ended")" 'BEGIN { printf "%.3f", b - a }')
  echo "SIG${sig%%:*} during the tone -> program ended: $delay s"
  awk -v d="$delay" 'BEGIN { exit !(d < 0.1) }' || fail "SIG${sig%%:*} during the tone: the program took $delay s to end"
done

echo "e2e terminal_signals: ok"
