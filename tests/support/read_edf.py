#!/usr/bin/python3
"""Reads an EDF+ file with MNE-Python and prints what it found as JSON:
the signals with their values in physical units, the annotations, the start
and the patient fields. Used by the tests to check the program's EDF+ files
with a reader the program does not share code with."""
import json
import sys

import mne

mne.set_log_level("ERROR")
raw = mne.io.read_raw_edf(sys.argv[1], preload=True)
data = raw.get_data()
units = {ch["ch_name"]: ch["unit_mul"] for ch in raw.info["chs"]}
out = {
    "sfreq": raw.info["sfreq"],
    "names": raw.ch_names,
    # MNE gives volts-like SI values for known units; ours have none or are
    # not electrical, so the values come back as written.
    "signals": {name: [round(float(v), 6) for v in data[i]] for i, name in enumerate(raw.ch_names)},
    "annotations": [[round(float(a["onset"]), 4), a["description"]] for a in raw.annotations],
    "start": raw.info["meas_date"].isoformat() if raw.info["meas_date"] else None,
    # MNE 1.3 keeps the EDF+ patient field (code, sex, birthday, name) with
    # the reader's header, not in the measurement info.
    "subject": {k: str(v) for k, v in (raw.info.get("subject_info")
                                       or raw._raw_extras[0].get("subject_info") or {}).items()},
}
json.dump(out, sys.stdout)
