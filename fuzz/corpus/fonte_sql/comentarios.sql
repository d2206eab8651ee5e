-- a comment
/* another */
CREATE TABLE t (x TEXT);
INSERT INTO t VALUES (1), (NULL);
