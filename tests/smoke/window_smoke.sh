#!/usr/bin/env bash
echo "window smoke: not written yet"
