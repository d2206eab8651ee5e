CREATE TABLE "tabla de termos" (termo TEXT COLLATE GALEGO NOT NULL);
CREATE INDEX termo ON "tabla de termos" (termo);
INSERT INTO "tabla de termos" VALUES ('casa');
