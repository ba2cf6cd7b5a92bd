"""Reads the defaults file the application writes with Python's own plistlib and checks that the
form record is the platform's keyed archive, as another implementation would read it."""
import os
import plistlib
import stat
import subprocess
import sys
import tempfile
from plistlib import UID

writer, bundle_identifier = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as folder:
    env = dict(os.environ, XDG_CONFIG_HOME=folder)
    subprocess.run([writer, "example"], env=env, check=True)
    path = os.path.join(folder, bundle_identifier + ".plist")
    assert stat.S_IMODE(os.stat(path).st_mode) == 0o600, oct(os.stat(path).st_mode)
    with open(path, "rb") as f:
        assert f.read(8) == b"bplist00"
        f.seek(0)
        domain = plistlib.load(f)
    assert set(domain) == {"FORM_INFORMATION"}, domain.keys()

    data = domain["FORM_INFORMATION"]
    assert data.startswith(b"bplist00")
    archive = plistlib.loads(data)
    assert archive["$archiver"] == "NSKeyedArchiver"
    assert archive["$version"] == 100000
    assert archive["$top"] == {"root": UID(1)}

    objects = archive["$objects"]
    assert objects[0] == "$null"
    assert objects[2:8] == ["x", "", "", "", "", ""], objects
    assert objects[8] == {"$classname": "FormInformation", "$classes": ["FormInformation", "NSObject"]}
    assert len(objects) == 9
    keys = ["MAP_QUERY", "MAIL_ADDRESS", "TEL_NUMBER", "SEARCH_QUERY", "MAIL_TYPE", "PRE_TYPE"]
    expected = {"FORM_INFORMATION_" + key: UID(2 + i) for i, key in enumerate(keys)}
    expected["$class"] = UID(8)
    assert objects[1] == expected, objects[1]
print("keyed archive reads in plistlib as expected")
