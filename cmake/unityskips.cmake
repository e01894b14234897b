# Library sources left out of the batched compilation (kav_add_layer, the local room's libraries):
# their file-local names (helpers in anonymous namespaces, field lists, type aliases) clash with a
# neighbour's in the same batch. Paths relative to the source root. A new file that clashes goes
# here until its names are made unique (named after the file, as the loggers are).
set(KAV_UNITY_SKIPS
)
