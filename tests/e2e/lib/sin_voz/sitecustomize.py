# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by every Python that starts with the masked speech path on
# PYTHONPATH (the screen reader of a test): the file that
# ZEVIZOVOZI_LECTOR_REGISTRO names is opened line buffered, whoever opens it
# and whenever, so that a test reads each line Orca writes to its debug file
# as soon as it is written, not when an 8 KB buffer fills.
import builtins
import os

_registro = os.environ.get("ZEVIZOVOZI_LECTOR_REGISTRO")
if _registro:
    _registro = os.path.abspath(_registro)
    _abrir = builtins.open

    def _abrir_registro(archivo, modo="r", buffering=-1, *args, **kwargs):
        if buffering == -1 and "b" not in modo and isinstance(archivo, str) \
                and os.path.abspath(archivo) == _registro:
            buffering = 1
        return _abrir(archivo, modo, buffering, *args, **kwargs)

    builtins.open = _abrir_registro
