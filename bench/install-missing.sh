# Installs with apt-get the packages whose command or file is missing. Sourced by the benches.
install_missing() {  # COMMAND-OR-/PATH:PACKAGE...
  local need=() pair thing
  for pair in "$@"; do
    thing=${pair%%:*}
    if [[ $thing == /* ]]; then [ -e "$thing" ]; else command -v "$thing" >/dev/null; fi || need+=("${pair#*:}")
  done
  if [ ${#need[@]} -gt 0 ]; then
    local sudo
    sudo=$([ "$(id -u)" -eq 0 ] || echo sudo)
    $sudo apt-get update -qq && $sudo apt-get install -y -qq "${need[@]}" >/dev/null
  fi
}
