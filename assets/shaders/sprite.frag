// What is drawn without a material: the picture, tinted.
void main()
{
    fragColor = texture(_MainTex, vUv) * vColor;
}
