# Fetches one of Debian's source packages through a private source list, so
# that the machine's own apt configuration and package lists are left alone.
# Sourced by the scripts that build a library for another platform.
#
#   fetch_debian_source <work-folder> <package> <version>
# unpacks the package into <work-folder>/src: the exact version when the
# mirror still has it, else the newest Debian revision of the suite.
# TEMPELLO_DEBIAN_MIRROR, TEMPELLO_DEBIAN_SUITE and
# TEMPELLO_DEBIAN_SECURITY_MIRROR choose another mirror or suite.

fetch_debian_source() {
    local work=$1 package=$2 version=$3
    local mirror=${TEMPELLO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
    local suite=${TEMPELLO_DEBIAN_SUITE:-bookworm}
    local security=${TEMPELLO_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
    cat >"$work/apt/sources.list" <<SOURCES
deb-src [signed-by=$keyring] $mirror $suite main
deb-src [signed-by=$keyring] $mirror $suite-updates main
deb-src [signed-by=$keyring] $security $suite-security main
SOURCES
    local private=(
        -o "Dir::Etc::sourcelist=$work/apt/sources.list"
        -o "Dir::Etc::sourceparts=$work/apt/sources.list.d"
        -o "Dir::State::lists=$work/apt/lists"
        -o "Dir::Cache=$work/apt/cache"
        -o "APT::Sandbox::User=$(id -un)"
    )
    apt-get "${private[@]}" -q update >&2
    (
        cd "$work/src"
        apt-get "${private[@]}" -q source "$package=$version" >&2 ||
            apt-get "${private[@]}" -q source "$package" >&2
    )
}
