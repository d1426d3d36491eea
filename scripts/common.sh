# Shared by run.sh, test.sh and fuzz.sh: installs the Debian packages the build needs when missing.
PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-serialport-dev libgl-dev \
libpugixml-dev libarchive-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 tar"

vek_install_packages() {
  local missing=()
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

vek_jobs() {
  nproc 2>/dev/null || echo 4
}
