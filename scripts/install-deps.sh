#!/usr/bin/env bash
# Installs what the game needs to build, run and test on Debian 12 (as root);
# VORLEN_TEST_DEPS=1 adds what only the tests need.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
if [ "${VORLEN_SKIP_APT:-0}" != 1 ]; then
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends \
    g++ cmake make pkg-config ca-certificates \
    libsdl2-dev libpng-dev zlib1g-dev libjpeg62-turbo-dev libvorbis-dev libogg-dev \
    libgtest-dev libgmock-dev libbenchmark-dev \
    xvfb xauth >/dev/null
  # The fuzz targets of the tests need clang with libFuzzer (clang 14 cannot
  # build the game); playing needs neither.
  if [ "${VORLEN_TEST_DEPS:-0}" = 1 ]; then
    apt-get install -y -qq --no-install-recommends clang-19 libclang-rt-19-dev >/dev/null
  fi
fi
