-- termos-exemplo.lqd: a small external dictionary of computing terms, built
-- by tolvek-base. Only the index "termo" of "tabla de termos" is sought.

CREATE TABLE "tabla de termos" (
  termo TEXT COLLATE GALEGO NOT NULL
);
CREATE INDEX termo ON "tabla de termos" (termo);

INSERT INTO "tabla de termos" (termo) VALUES
  ('ordenador'), ('teclado'), ('rato'), ('pantalla'), ('impresora'), ('ficheiro'),
  ('arquivo'), ('cartafol'), ('navegador'), ('contrasinal'), ('servidor'), ('rede'),
  ('enderezo'), ('ligazón'), ('descarga'), ('aplicativo'), ('programa'), ('memoria'),
  ('procesador'), ('disco'), ('icona'), ('botón'), ('cursor'), ('menú'), ('xanela'),
  ('copia'), ('cifrado'), ('algoritmo'), ('compilador'), ('depurador'), ('portátil'),
  ('escáner'), ('teletraballo'), ('internauta'), ('periférico');
